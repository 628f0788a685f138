#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "eng/sdl/Image.h"

// Pixel helpers, on 0xAARRGGBB.
inline int red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
inline int green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
inline int blue(std::uint32_t p) {
    return p & 0xFF;
}
inline bool isBlack(std::uint32_t p) {
    return red(p) < 8 && green(p) < 8 && blue(p) < 8;
}

// The drawn pixel under a design point (a window of the design size).
inline std::uint32_t pixelAt(const eng::sdl::Image& image, float x, float y) {
    const int px = static_cast<int>(std::floor(x));
    const int py = image.height - 1 - static_cast<int>(std::floor(y));
    return image.at(px, py);
}

// How many pixels are lit in a rectangle of design points [x0, x1) x [y0, y1).
inline int nonBlackIn(const eng::sdl::Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += !isBlack(pixelAt(image, static_cast<float>(x), static_cast<float>(y)));
    return n;
}

// The pixel rows and columns (y down) that anything lit spans; right < 0
// when nothing is.
struct InkBox {
    int left, right, top, bottom;
};
inline InkBox inkBox(const eng::sdl::Image& image) {
    InkBox box{image.width, -1, image.height, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!isBlack(image.at(x, y))) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}
