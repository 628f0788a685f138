#pragma once

#include <cstdint>

namespace eng::ui {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Nine-slice borders of a picture, in picture pixels: the corners keep their
// size and the edges and middle stretch.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

}  // namespace eng::ui
