#pragma once

#include "eng/skeleton/SkeletonData.h"

namespace eng {

// A registered figure: its skeleton and the atlas its parts come from.
struct ArmatureData {
    SkeletonData skeleton;
    AtlasData atlas;
};

}  // namespace eng
