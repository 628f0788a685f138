#include "eng/Geometry.h"

#include <cmath>

namespace eng {

Affine Affine::rotationClockwise(float degrees) {
    const double r = degrees * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    // Clockwise with y up: (1, 0) turns to (cos, -sin).
    return {c, -s, s, c, 0, 0};
}

}  // namespace eng
