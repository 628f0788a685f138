// The new character's forms: their backdrop, panel, text fields, the
// blinking emblem, the stage the looks stand on and the figure's mat.
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Pi.h"
#include "PictureList.h"
#include "Shapes.h"

namespace artgen {

namespace {

// One ridge of mountains across the picture, its top a sum of slow waves.
void ridge(Canvas& c, float base, float height, float phase, Rgba color) {
    std::vector<Vec2> points{{0, float(c.height())}};
    for (float x = 0; x <= c.width(); x += 8) {
        float t = x / c.width();
        float y =
            base - height * (0.55f + 0.3f * std::sin(t * 7 + phase) + 0.15f * std::sin(t * 19 + phase * 2));
        points.push_back({x, y});
    }
    points.push_back({float(c.width()), float(c.height())});
    c.fillPolygon(points, color);
}

// Dawn over ink-wash mountains, calm in the middle where the forms stand.
void formBackdrop(Canvas& c) {
    float w = c.width(), h = c.height();
    c.gradientRect(0, 0, w, h, rgb(0xE9DCC0), rgb(0xF6EEDC));
    c.fillCircle(w * 0.8f, h * 0.22f, 70, rgb(0xC0392B, 0.85f));
    c.fillCircle(w * 0.8f, h * 0.22f, 96, rgb(0xE8704A, 0.18f));
    ridge(c, h * 0.55f, 180, 0.4f, rgb(0x9AA3A0, 0.55f));
    ridge(c, h * 0.68f, 150, 2.1f, rgb(0x6E7C78, 0.7f));
    // Mist between the ridges, fading out above and below.
    c.gradientRect(0, h * 0.58f, w, h * 0.7f, rgb(0xF6EEDC, 0), rgb(0xF6EEDC, 0.7f));
    c.gradientRect(0, h * 0.7f, w, h * 0.82f, rgb(0xF6EEDC, 0.7f), rgb(0xF6EEDC, 0));
    ridge(c, h * 0.9f, 110, 4.0f, rgb(0x3E4A48, 0.9f));
    c.gradientRect(0, h * 0.78f, w, h, rgb(0x2A2421, 0), rgb(0x2A2421, 0.8f));
    // A pine bough from the upper left corner.
    stroke(c, {{0, 90}, {120, 110}, {230, 80}, {320, 96}}, 16, 5, pal::ink);
    // Tufts of needles fanning out along it.
    for (int i = 0; i < 7; ++i) {
        Vec2 at{40 + i * 44.0f, 96 + 8 * std::sin(i * 1.3f)};
        for (int n = 0; n < 11; ++n) {
            float a = -kPi * 0.95f + n * kPi * 0.9f / 10;
            line(c, at, {at.x + std::cos(a) * 34, at.y + std::sin(a) * 30 + 24}, 3,
                 n % 2 ? pal::darkLeaf : pal::leaf);
        }
    }
}

// Nine-slice panel of the forms: dark lacquer inside a gold frame with
// corner studs, under light captions and paper-white fields.
void formPanel(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 24, rgb(0x000000, 0.35f));
    roundedRect(c, 3, 3, w - 3, h - 3, 22, pal::gold);
    roundedRect(c, 8, 8, w - 8, h - 8, 18, rgb(0x2A1E18, 0.93f));
    outline(c, {{18, 18}, {w - 18, 18}, {w - 18, h - 18}, {18, h - 18}, {18, 18}}, 2, rgb(0xD9A93E, 0.55f));
    for (float x : {18.0f, w - 18})
        for (float y : {18.0f, h - 18}) c.fillCircle(x, y, 5, pal::gold);
}

// Nine-slice text field: pale paper sunk into a dark rim.
void field(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 12, pal::bronze);
    roundedRect(c, 3, 3, w - 3, h - 3, 10, pal::paper);
    c.gradientRect(6, 4, w - 6, 12, rgb(0x5B3A22, 0.35f), rgb(0x5B3A22, 0));
}

// The blinking emblem: crossed swords in a gold ring over a red seal.
void emblem(Canvas& c) {
    float w = c.width(), h = c.height(), r = w / 2 - 4;
    c.fillCircle(w / 2, h / 2, r, rgb(0xD9A93E, 0.25f));
    outline(c, arc(w / 2, h / 2, r - 6, r - 6, 0, 2 * kPi, 64), 6, pal::gold);
    c.fillCircle(w / 2, h / 2, r - 18, pal::lacquer);
    outline(c, arc(w / 2, h / 2, r - 26, r - 26, 0, 2 * kPi, 64), 2, rgb(0xF2D48A, 0.8f));
    for (int side = -1; side <= 1; side += 2) {
        Vec2 tip{w / 2 + side * w * 0.24f, h * 0.26f}, hilt{w / 2 - side * w * 0.2f, h * 0.72f};
        line(c, tip, hilt, 7, rgb(0xF3E9D2));
        Vec2 guard{tip.x + (hilt.x - tip.x) * 0.76f, tip.y + (hilt.y - tip.y) * 0.76f};
        line(c, {guard.x - 12, guard.y - side * 11}, {guard.x + 12, guard.y + side * 11}, 6, pal::gold);
    }
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        c.fillCircle(w / 2 + std::cos(a) * (r - 6), h / 2 + std::sin(a) * (r - 6), 6, rgb(0xF2D48A));
    }
}

// The page the looks stand on: a lit round stage under a hanging curtain.
void stage(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 20, rgb(0x1E1612, 0.75f));
    c.shadeRect(0, 0, w, h, [&](float x, float y) {
        float d = std::hypot((x - w / 2) / (w * 0.5f), (y - h * 0.55f) / (h * 0.7f));
        return d >= 1 ? Rgba{0, 0, 0, 0} : rgb(0xF2D48A, 0.28f * (1 - d));
    });
    c.fillEllipse(w / 2, h - 60, 150, 30, rgb(0x000000, 0.4f));
    c.fillEllipse(w / 2, h - 62, 140, 24, rgb(0x8C6B3A, 0.9f));
    outline(c, arc(w / 2, h - 62, 140, 24, 0, 2 * kPi, 64), 3, pal::gold);
    c.fillRect(0, 0, w, 22, pal::lacquer);
    for (float x = 10; x < w; x += 40) c.fillEllipse(x + 10, 26, 12, 10, pal::lacquer);
    outline(c, {{8, 8}, {w - 8, 8}, {w - 8, h - 8}, {8, h - 8}, {8, 8}}, 3, rgb(0xD9A93E, 0.8f));
}

// The round mat under the figure on the attribute screen.
void mat(Canvas& c) {
    float w = c.width(), h = c.height();
    c.fillEllipse(w / 2, h / 2 + 4, w / 2 - 2, h / 2 - 6, rgb(0x000000, 0.35f));
    c.fillEllipse(w / 2, h / 2, w / 2 - 6, h / 2 - 10, pal::bronze);
    outline(c, arc(w / 2, h / 2, w / 2 - 12, h / 2 - 16, 0, 2 * kPi, 64), 3, pal::gold);
}

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {"Login/form_bg.png", 1280, 720, formBackdrop, 3},
        {"Login/form_panel.png", 120, 120, formPanel},
        {"Login/field_bg.png", 60, 48, field},
        {"Login/emblem.png", 160, 160, emblem},
        {"SelectRole/role_stage.png", 620, 400, stage},
        {"DesignPoint/figure_mat.png", 300, 90, mat},
    };
    return list;
}

}  // namespace

bool writeFormPictures(const std::string& assetDir) {
    return writePictures(pictures(), assetDir);
}

}  // namespace artgen
