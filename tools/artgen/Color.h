/*
 * Builds and adjusts float colours with straight alpha, each helper returning a new value.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that run past them.
inline Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Darker (f < 1) or lighter (f > 1) version of a colour, alpha kept.
inline Rgba shade(Rgba c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    // f = 1.5 goes halfway to white; from 2 up the result is plain white.
    float t = std::min(1.0f, f - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

inline Rgba withAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace artgen
