#include "eng/Clock.h"

namespace eng {

Micros frameGridEnd(std::int64_t n, double interval) {
    return toMicros(static_cast<double>(n) * interval);
}

std::int64_t frameGridEndsBy(Micros t, double interval) {
    if (interval <= 0 || t <= 0) return 0;
    auto n = static_cast<std::int64_t>(std::floor(static_cast<double>(t) / (interval * 1e6)));
    // The estimate can be one off either way near a rounded end.
    while (n > 0 && frameGridEnd(n, interval) > t) --n;
    while (frameGridEnd(n + 1, interval) <= t) ++n;
    return n;
}

Micros nextFrameGridEnd(Micros t, double interval) {
    if (interval <= 0) return t + 1;
    if (t < 0) return 0;
    return frameGridEnd(frameGridEndsBy(t, interval) + 1, interval);
}

}  // namespace eng
