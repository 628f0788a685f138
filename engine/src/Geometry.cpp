#include "eng/Geometry.h"

#include <cmath>

namespace eng {

Affine Affine::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

Affine Affine::scaling(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

Affine Affine::rotationClockwise(float degrees) {
    const double r = degrees * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    // Clockwise with y up: (1, 0) turns to (cos, -sin).
    return {c, -s, s, c, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine::invert(Affine& out) const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = (c * ty - d * tx) * inv;
    out.ty = (b * tx - a * ty) * inv;
    return true;
}

}  // namespace eng
