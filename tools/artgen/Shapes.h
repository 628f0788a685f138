#pragma once

#include <vector>

#include "Canvas.h"

namespace artgen {

// A stroke along a polyline, its width blending from w0 to w1 (brush-like taper).
void stroke(Canvas& c, const std::vector<Vec2>& path, float w0, float w1, Rgba color);
// A straight stroke of constant width.
void line(Canvas& c, Vec2 a, Vec2 b, float width, Rgba color);
// The polygon's edges drawn as strokes of the given width.
void outline(Canvas& c, const std::vector<Vec2>& points, float width, Rgba color);
void roundedRect(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgba color);
// Points of a quadratic Bezier curve from a over control b to c.
std::vector<Vec2> quadCurve(Vec2 a, Vec2 b, Vec2 c, int steps = 24);
// Points of an elliptic arc, angles in radians (0 = right, y down).
std::vector<Vec2> arc(float cx, float cy, float rx, float ry, float from, float to, int steps = 48);
// A filled star or burst with `spikes` points.
void star(Canvas& c, float cx, float cy, float outer, float inner, int spikes, float turn, Rgba color);
// A paper window with a wooden lattice.
void lattice(Canvas& c, float x0, float y0, float x1, float y1);

}  // namespace artgen
