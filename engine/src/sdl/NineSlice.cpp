#include "eng/sdl/NineSlice.h"

#include <algorithm>

namespace eng::sdl {

namespace {

// The three spans along one axis, in source and target units.
struct Spans {
    float src[4];
    float dst[4];
};

Spans axis(float pictureLength, float lowBorder, float highBorder, float targetLength) {
    float low = std::clamp(lowBorder, 0.0f, pictureLength);
    float high = std::clamp(highBorder, 0.0f, pictureLength - low);
    // Borders that leave no middle to stretch: the axis stretches whole.
    if (low + high >= pictureLength) low = high = 0;
    float dstLow = low, dstHigh = high;
    if (low + high > targetLength) {
        const float shrink = low + high > 0 ? targetLength / (low + high) : 0;
        dstLow = low * shrink;
        dstHigh = high * shrink;
    }
    return {{0, low, pictureLength - high, pictureLength}, {0, dstLow, targetLength - dstHigh, targetLength}};
}

}  // namespace

std::vector<SlicePiece> nineSlice(const Size& picture, const SliceBorders& b, const Size& size) {
    std::vector<SlicePiece> pieces;
    if (picture.width <= 0 || picture.height <= 0 || size.width <= 0 || size.height <= 0) return pieces;
    const Spans xs = axis(picture.width, b.left, b.right, size.width);
    // Rows top to bottom: the source counts down from the top, the target up
    // from the bottom.
    const Spans ys = axis(picture.height, b.top, b.bottom, size.height);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float sw = xs.src[col + 1] - xs.src[col], sh = ys.src[row + 1] - ys.src[row];
            const float dw = xs.dst[col + 1] - xs.dst[col], dh = ys.dst[row + 1] - ys.dst[row];
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            const float top = size.height - ys.dst[row];
            pieces.push_back({Rect(xs.src[col], ys.src[row], sw, sh), Rect(xs.dst[col], top - dh, dw, dh)});
        }
    }
    return pieces;
}

}  // namespace eng::sdl
