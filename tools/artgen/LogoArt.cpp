// "startpage/logo.png": an ink-brush circle around a sword, a red seal and the
// title in brush letters, on a transparent ground (the logo scene is black).
#include <cmath>

#include "Art.h"
#include "BrushLetters.h"
#include "Palette.h"
#include "Pi.h"
#include "Png.h"
#include "Rng.h"
#include "Shapes.h"

namespace artgen {

namespace {

// A brush circle: thin where the brush lands, thick in its sweep, dry at the end.
void brushCircle(Canvas& c, float cx, float cy, float r, Rgba col) {
    Rng rng(11);
    const float from = -1.35f, to = from + 2 * kPi * 0.9f;
    for (int i = 0; i <= 1400; ++i) {
        float t = static_cast<float>(i) / 1400;
        float a = from + (to - from) * t;
        float width = 6 + 30 * std::sin(kPi * std::pow(t, 0.7f));
        float wobble = 3 * std::sin(t * 17);
        float x = cx + (r + wobble) * std::cos(a), y = cy + (r + wobble) * std::sin(a);
        if (t > 0.85f && rng.chance((t - 0.85f) * 5)) continue;  // dry-brush gaps at the tail
        c.fillCircle(x, y, width / 2, col);
    }
}

void sword(Canvas& c, float cx, float top, float bottom) {
    float len = bottom - top;
    // Blade with a darker spine.
    c.fillPolygon({{cx, top},
                   {cx + 9, top + 22},
                   {cx + 9, top + len * 0.72f},
                   {cx - 9, top + len * 0.72f},
                   {cx - 9, top + 22}},
                  rgb(0xDDE3E8));
    line(c, {cx, top + 6}, {cx, top + len * 0.72f}, 3, rgb(0x9AA4AE));
    // Guard, grip and pommel.
    c.fillPolygon({{cx - 30, top + len * 0.72f},
                   {cx + 30, top + len * 0.72f},
                   {cx + 20, top + len * 0.77f},
                   {cx - 20, top + len * 0.77f}},
                  pal::gold);
    c.fillRect(cx - 6, top + len * 0.77f, cx + 6, top + len * 0.95f, rgb(0x7A1E1E));
    for (float y = top + len * 0.79f; y < top + len * 0.94f; y += 7)
        line(c, {cx - 6, y}, {cx + 6, y + 4}, 2, rgb(0x4A1010));
    c.fillCircle(cx, top + len * 0.97f, 9, pal::gold);
    // Tassel swinging to the right.
    stroke(c, quadCurve({cx, top + len}, {cx + 20, top + len + 20}, {cx + 34, top + len + 8}, 16), 4, 2,
           rgb(0xC0392B));
}

void seal(Canvas& c, float x, float y, float size) {
    roundedRect(c, x, y, x + size, y + size, 5, rgb(0xB8281E));
    Rgba white = rgb(0xF6EEE0);
    outline(c, {{x + 6, y + 6}, {x + size - 6, y + 6}, {x + size - 6, y + size - 6}, {x + 6, y + size - 6}},
            2.5f, white);
    // Two carved marks, our own abstract glyphs.
    stroke(c, {{x + 14, y + 14}, {x + 14, y + size - 14}}, 4, 4, white);
    stroke(c, {{x + 14, y + size / 2}, {x + size / 2 - 2, y + size / 2}}, 4, 4, white);
    stroke(c, {{x + size / 2 + 4, y + 14}, {x + size - 14, y + 14}, {x + size - 14, y + size - 14}}, 4, 4,
           white);
    stroke(c, {{x + size / 2 + 4, y + size - 14}, {x + size - 16, y + size / 2}}, 4, 4, white);
}

}  // namespace

bool writeLogo(const std::string& assetDir) {
    Canvas c(800, 420, 3);
    Rgba parchment = rgb(0xF2E6C8);
    brushCircle(c, 200, 205, 150, parchment);
    sword(c, 200, 70, 318);
    seal(c, 300, 300, 62);
    brushTitle(c, "VORNA", 405, 135, 0.8f, parchment);
    // A gold rule under the title with a small diamond in the middle.
    line(c, {405, 290}, {755, 290}, 3, pal::gold);
    c.fillPolygon({{580, 280}, {592, 290}, {580, 300}, {568, 290}}, pal::gold);
    return writePng(c, assetDir + "/startpage/logo.png");
}

}  // namespace artgen
