/*
 * Builds drawing helpers on the canvas's circle, polygon and rectangle fills. The curve functions
 * only return points, which a stroke or polygon fill then draws. Strokes are rows of overlapping
 * circles with round ends, while straight lines are flat-ended quads, so outline adds circles to
 * cover its corners.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Pi.h"

namespace artgen {

void stroke(Canvas& c, const std::vector<Vec2>& path, float w0, float w1, Rgba color) {
    if (path.empty()) return;
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i)
        total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // Stamps overlap; drawing them at full alpha and only then blending would need a
    // layer, so translucent strokes are kept to opaque colours by the callers.
    float done = 0;
    // A single point still runs once, as a segment to itself, and leaves a dot of width w0.
    for (size_t i = 0; i + 1 < path.size() || (path.size() == 1 && i == 0); ++i) {
        Vec2 a = path[i], b = path.size() == 1 ? path[0] : path[i + 1];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // Circles sit about half a pixel apart: a length of 10 takes 20 steps. The minimum of 1
        // keeps the division below valid when two points coincide.
        int steps = std::max(1, static_cast<int>(len * 2));
        for (int s = 0; s <= steps; ++s) {
            float t = static_cast<float>(s) / steps;
            // The taper follows distance, not point count: with segments of 30 and 10 and widths 8
            // to 4, the joint lies at 0.75 and is 5 wide.
            float along = total > 0 ? (done + len * t) / total : 0;
            float w = w0 + (w1 - w0) * along;
            c.fillCircle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, w / 2, color);
        }
        done += len;
        if (path.size() == 1) break;
    }
}

void line(Canvas& c, Vec2 a, Vec2 b, float width, Rgba color) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::hypot(dx, dy);
    if (len <= 0) return;
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    c.fillPolygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                  color);
}

void outline(Canvas& c, const std::vector<Vec2>& points, float width, Rgba color) {
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        line(c, a, b, width, color);
        c.fillCircle(a.x, a.y, width / 2, color);
    }
}

void roundedRect(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba color) {
    // Larger radii would make corners overlap: a 40 by 12 box asked for 10 gets 6.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    std::vector<Vec2> pts;
    auto corner = [&](float cx, float cy, float from) {
        std::vector<Vec2> a = arc(cx, cy, r, r, from, from + kPi / 2, 8);
        pts.insert(pts.end(), a.begin(), a.end());
    };
    // Corners go clockwise on screen from the top right, so each arc's end joins the next one's
    // start by a straight side.
    corner(x1 - r, y0 + r, -kPi / 2);
    corner(x1 - r, y1 - r, 0);
    corner(x0 + r, y1 - r, kPi / 2);
    corner(x0 + r, y0 + r, kPi);
    c.fillPolygon(pts, color);
}

// Returns steps + 1 points, both ends included, so steps must be at least 1.
std::vector<Vec2> quadCurve(Vec2 a, Vec2 b, Vec2 c, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps, u = 1 - t;
        pts.push_back(
            {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
    }
    return pts;
}

std::vector<Vec2> arc(float cx, float cy, float rx, float ry, float from, float to, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = from + (to - from) * i / steps;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

void star(Canvas& c, float cx, float cy, float outer, float inner, int spikes, float turn, Rgba color) {
    std::vector<Vec2> pts;
    for (int i = 0; i < spikes * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Points and notches alternate: 5 spikes give 10 vertices 36 degrees apart, the first
        // point at angle turn.
        float t = turn + kPi * i / spikes;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    c.fillPolygon(pts, color);
}

void lattice(Canvas& c, float x0, float y0, float x1, float y1) {
    c.fillRect(x0, y0, x1, y1, rgb(0xE8D9B0));
    float step = std::max(5.0f, (x1 - x0) / 5);
    // One step serves both directions, so whole cells are square. A 60-wide window gets bars at
    // 12, 24, 36 and 48; the margin of 1 keeps a bar off the frame.
    for (float x = x0 + step; x < x1 - 1; x += step) line(c, {x, y0}, {x, y1}, 1.5f, pal::darkWood);
    for (float y = y0 + step; y < y1 - 1; y += step) line(c, {x0, y}, {x1, y}, 1.5f, pal::darkWood);
    outline(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 3, pal::darkWood);
}

}  // namespace artgen
