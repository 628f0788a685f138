#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums and products of saved amounts are worked out in 64 bits and brought
// back into an int here, so a large or forged record never wraps around.
inline int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
