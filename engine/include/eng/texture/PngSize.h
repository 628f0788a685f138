#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Width and height read from a PNG file's header, without decoding the
// pixels: headless runs need real picture sizes because picture widths are
// game data. Empty when the bytes are not a PNG with a valid header.
std::optional<PixelSize> readPngSize(const std::vector<std::uint8_t>& bytes);

}  // namespace eng
