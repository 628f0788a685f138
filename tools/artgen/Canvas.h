#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"

namespace artgen {

struct Vec2 {
    float x = 0, y = 0;
};

// An RGBA drawing surface in picture coordinates (origin top left, y down).
// It keeps `samples` x `samples` sub-pixels per pixel so that edges come out
// smooth when the picture is resolved.
class Canvas {
  public:
    Canvas(int width, int height, int samples = 3);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillPolygon(const std::vector<Vec2>& points, Rgba color);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba color);
    void fillCircle(float cx, float cy, float r, Rgba color) { fillEllipse(cx, cy, r, r, color); }
    void fillRect(float x0, float y0, float x1, float y1, Rgba color);
    // A vertical blend from `top` to `bottom` over the rectangle.
    void gradientRect(float x0, float y0, float x1, float y1, Rgba top, Rgba bottom);
    // Calls shader(x, y) in picture coordinates for every sub-pixel of the rectangle.
    template <typename Shader>
    void shadeRect(float x0, float y0, float x1, float y1, Shader shader);

    // 8-bit RGBA rows, straight alpha.
    std::vector<std::uint8_t> resolve() const;

  private:
    void blend(int sx, int sy, Rgba c);
    // Sub-pixels of row sy whose centres lie in [x0, x1).
    void fillSpan(int sy, float x0, float x1, Rgba c);
    // Sub-pixel rows covered by [y0, y1).
    void rowRange(float y0, float y1, int& first, int& last) const;

    int width_, height_, samples_;
    int sw_, sh_;
    std::vector<float> px_;  // premultiplied RGBA per sub-pixel
};

template <typename Shader>
void Canvas::shadeRect(float x0, float y0, float x1, float y1, Shader shader) {
    int r0, r1, c0, c1;
    rowRange(y0, y1, r0, r1);
    c0 = static_cast<int>(x0 * samples_ + 0.5f);
    c1 = static_cast<int>(x1 * samples_ + 0.5f);
    if (c0 < 0) c0 = 0;
    if (c1 > sw_) c1 = sw_;
    for (int sy = r0; sy < r1; ++sy)
        for (int sx = c0; sx < c1; ++sx)
            blend(sx, sy, shader((sx + 0.5f) / samples_, (sy + 0.5f) / samples_));
}

}  // namespace artgen
