/*
 * Turns shapes into rows of sub-pixels, blends them into a float buffer and averages that down to
 * 8-bit pixels at the end. Polygons and ellipses find where each row's centre line enters and
 * leaves the shape and pass that stretch to fillSpan. Every write ends in blend, which clips to
 * the buffer, so shapes may hang over the edges. Calls paint in order, later ones over earlier
 * ones; resolve only reads.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Canvas::Canvas(int width, int height, int samples)
    : width_(width),
      height_(height),
      samples_(samples),
      sw_(width * samples),
      sh_(height * samples),
      px_(static_cast<size_t>(sw_) * sh_ * 4, 0.0f) {}

void Canvas::blend(int sx, int sy, Rgba c) {
    if (sx < 0 || sy < 0 || sx >= sw_ || sy >= sh_ || c.a <= 0) return;
    float* p = &px_[(static_cast<size_t>(sy) * sw_ + sx) * 4];
    // The buffer is premultiplied but c is straight. Half-transparent white over opaque black
    // gives 1 * 0.5 + 0 * 0.5 = 0.5 per channel, alpha 0.5 + 1 * 0.5 = 1.
    float k = 1.0f - c.a;
    p[0] = c.r * c.a + p[0] * k;
    p[1] = c.g * c.a + p[1] * k;
    p[2] = c.b * c.a + p[2] * k;
    p[3] = c.a + p[3] * k;
}

void Canvas::rowRange(float y0, float y1, int& first, int& last) const {
    // A row counts when its centre lies in [y0, y1). With 3 samples, 1 to 2 gives ceil(2.5) = 3
    // and ceil(5.5) = 6, so rows 3 to 5; a shape starting at 2 goes on from row 6 without a gap or
    // a double blend.
    first = std::max(0, static_cast<int>(std::ceil(y0 * samples_ - 0.5f)));
    last = std::min(sh_, static_cast<int>(std::ceil(y1 * samples_ - 0.5f)));
}

void Canvas::fillSpan(int sy, float x0, float x1, Rgba c) {
    int c0 = std::max(0, static_cast<int>(std::ceil(x0 * samples_ - 0.5f)));
    int c1 = std::min(sw_, static_cast<int>(std::ceil(x1 * samples_ - 0.5f)));
    for (int sx = c0; sx < c1; ++sx) blend(sx, sy, c);
}

void Canvas::fillPolygon(const std::vector<Vec2>& points, Rgba color) {
    if (points.size() < 3) return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int r0, r1;
    rowRange(minY, maxY, r0, r1);
    std::vector<float> xs;
    for (int sy = r0; sy < r1; ++sy) {
        float y = (sy + 0.5f) / samples_;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // The half-open test counts a vertex shared by two rising edges once and skips flat
            // edges, so b.y - a.y is not zero below. Crossings come in pairs, and the stretch
            // between two pairs stays unfilled.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
                xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) fillSpan(sy, xs[i], xs[i + 1], color);
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba color) {
    if (rx <= 0 || ry <= 0) return;
    int r0, r1;
    rowRange(cy - ry, cy + ry, r0, r1);
    for (int sy = r0; sy < r1; ++sy) {
        float dy = ((sy + 0.5f) / samples_ - cy) / ry;
        float h = 1.0f - dy * dy;
        if (h <= 0) continue;
        float half = rx * std::sqrt(h);
        fillSpan(sy, cx - half, cx + half, color);
    }
}

void Canvas::fillRect(float x0, float y0, float x1, float y1, Rgba color) {
    fillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
}

void Canvas::gradientRect(float x0, float y0, float x1, float y1, Rgba top, Rgba bottom) {
    // The lower limit keeps a rectangle without height from dividing by zero.
    float span = std::max(1e-3f, y1 - y0);
    shadeRect(x0, y0, x1, y1, [&](float, float y) { return mix(top, bottom, (y - y0) / span); });
}

std::vector<std::uint8_t> Canvas::resolve() const {
    std::vector<std::uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
    float n = static_cast<float>(samples_ * samples_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < samples_; ++j)
                for (int i = 0; i < samples_; ++i) {
                    const float* p =
                        &px_[(static_cast<size_t>(y * samples_ + j) * sw_ + (x * samples_ + i)) * 4];
                    for (int k = 0; k < 4; ++k) acc[k] += p[k];
                }
            float a = acc[3] / n;
            std::uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
            auto to8 = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            if (a <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Dividing by coverage undoes the premultiplying, so edges don't darken: 3 of 9
            // samples in opaque white give a = 1/3 and colour (3 / 9) / (1/3) = 1, stored as 255
            // with alpha 85.
            o[0] = to8(acc[0] / n / a);
            o[1] = to8(acc[1] / n / a);
            o[2] = to8(acc[2] / n / a);
            o[3] = to8(a);
        }
    }
    return out;
}

}  // namespace artgen
