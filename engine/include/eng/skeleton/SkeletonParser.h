#pragma once

#include <optional>
#include <string>

#include "eng/skeleton/SkeletonData.h"

namespace eng {

// Both return nothing and fill error (naming fileName) when the text breaks
// the format.
std::optional<SkeletonData> parseSkeleton(const std::string& xmlText, const std::string& fileName,
                                          std::string& error);
// The atlas's image name is taken relative to fileName's folder.
std::optional<AtlasData> parseAtlas(const std::string& xmlText, const std::string& fileName,
                                    std::string& error);

}  // namespace eng
