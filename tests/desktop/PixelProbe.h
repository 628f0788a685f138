#pragma once

#include <cmath>

#include "eng/sdl/Image.h"

// The drawn pixel under a design point (a window of the design size).
inline std::uint32_t pixelAt(const eng::sdl::Image& image, float x, float y) {
    const int px = static_cast<int>(std::floor(x));
    const int py = image.height - 1 - static_cast<int>(std::floor(y));
    return image.at(px, py);
}
