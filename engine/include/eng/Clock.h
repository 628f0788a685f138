#pragma once

#include <cmath>
#include <cstdint>

// Engine time is an integer count of microseconds, so timer and action
// boundaries are exact (1.5 s is 1,500,000 us, never 1.4999).

namespace eng {

using Micros = std::int64_t;

inline Micros toMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * 1e6));
}
inline float toSeconds(Micros us) {
    return static_cast<float>(static_cast<double>(us) / 1e6);
}

// Frames of `interval` seconds lie on a fixed grid: frame n ends at
// n x interval, rounded to the microsecond. Rounding each end rather than
// each length keeps long spans exact (an hour of 1/60 s frames is 216,000).
Micros frameGridEnd(std::int64_t n, double interval);
// How many grid ends lie in (0, t].
std::int64_t frameGridEndsBy(Micros t, double interval);
// The first grid end after `t`.
Micros nextFrameGridEnd(Micros t, double interval);

}  // namespace eng
