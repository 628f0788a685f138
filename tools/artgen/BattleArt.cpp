// The battle screen: the arena behind the fighters, the life and inner-force
// bars, the action buttons and the spinning emblem between the fighters.
#include <cmath>
#include <functional>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Pi.h"
#include "PictureList.h"
#include "Shapes.h"

namespace artgen {

namespace {

// Dusk over far hills above a trodden courtyard; the fighters stand on the
// line 60 % up the screen, where the ground meets the wall.
void arena(Canvas& c) {
    float w = c.width(), h = c.height();
    float ground = h * (1 - 430.0f / 720.0f);
    c.gradientRect(0, 0, w, ground, rgb(0x2E3A5C), rgb(0xD98C5A));
    c.fillCircle(w * 0.78f, ground * 0.42f, h * 0.07f, rgb(0xF6D9A0, 0.9f));
    std::vector<Vec2> far{{0, ground}};
    for (int i = 0; i <= 16; ++i)
        far.push_back(
            {w * i / 16, ground * (0.55f + 0.18f * std::sin(i * 1.7f) + 0.08f * std::cos(i * 3.1f))});
    far.push_back({w, ground});
    c.fillPolygon(far, rgb(0x4A3F5A, 0.85f));
    // The courtyard wall with its tiled coping.
    c.fillRect(0, ground - h * 0.09f, w, ground, rgb(0x8C7B6A));
    c.fillRect(0, ground - h * 0.105f, w, ground - h * 0.085f, pal::roofGrey);
    for (float x = 0; x < w; x += 24) line(c, {x, ground - h * 0.09f}, {x, ground}, 1, rgb(0x6E5E50, 0.6f));
    c.gradientRect(0, ground, w, h, rgb(0xA98A64), rgb(0x5E4630));
    // Flagstones, wider toward the viewer.
    for (int row = 0; row < 6; ++row) {
        float y = ground + (h - ground) * (row * row) / 36.0f;
        line(c, {0, y}, {w, y}, 1.5f, rgb(0x4A3624, 0.45f));
    }
    for (int i = -8; i <= 8; ++i)
        line(c, {w / 2 + i * w * 0.03f, ground}, {w / 2 + i * w * 0.12f, h}, 1.5f, rgb(0x4A3624, 0.35f));
}

// The bars' dark sunken frame.
void barFrame(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 8, rgb(0x1A120E, 0.85f));
    roundedRect(c, 2, 2, w - 2, h - 2, 6, rgb(0x3A2A20, 0.9f));
}

// A bar's fill: a colour with a lighter band along its top.
void barFill(Canvas& c, Rgba body, Rgba light) {
    float w = c.width(), h = c.height();
    c.gradientRect(0, 0, w, h, light, body);
    c.fillRect(0, h * 0.15f, w, h * 0.35f, rgb(0xFFFFFF, 0.25f));
}

void actionButton(Canvas& c, bool pressed) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 14, rgb(0x000000, 0.35f));
    roundedRect(c, 2, 2, w - 2, h - 4, 12, pal::gold);
    roundedRect(c, 6, 6, w - 6, h - 8, 9, pressed ? rgb(0xC8902E) : rgb(0x5A1E18));
    roundedRect(c, 12, 9, w - 12, h * 0.4f, 6, rgb(0xFFFFFF, pressed ? 0.25f : 0.12f));
    outline(c, {{12, 12}, {w - 12, 12}, {w - 12, h - 14}, {12, h - 14}, {12, 12}}, 1.5f, rgb(0xD9A93E, 0.5f));
}

// A bronze disc with a red ring and the letters V and S cut into it.
void vsEmblem(Canvas& c) {
    float w = c.width(), h = c.height(), r = w / 2 - 3;
    c.fillCircle(w / 2, h / 2 + 3, r, rgb(0x000000, 0.35f));
    c.fillCircle(w / 2, h / 2, r, pal::gold);
    c.fillCircle(w / 2, h / 2, r - 6, pal::lacquer);
    c.fillCircle(w / 2, h / 2, r - 14, rgb(0x3A1A14));
    Rgba ink = rgb(0xF6D9A0);
    float s = r * 0.42f;
    line(c, {w / 2 - s * 1.5f, h / 2 - s}, {w / 2 - s * 0.8f, h / 2 + s}, 9, ink);
    line(c, {w / 2 - s * 0.8f, h / 2 + s}, {w / 2 - s * 0.1f, h / 2 - s}, 9, ink);
    float sx = w / 2 + s * 0.8f;
    std::vector<Vec2> top = arc(sx, h / 2 - s * 0.5f, s * 0.55f, s * 0.5f, -0.1f, -1.5f * kPi, 20);
    std::vector<Vec2> bottom = arc(sx, h / 2 + s * 0.5f, s * 0.55f, s * 0.5f, -0.5f * kPi, 0.9f * kPi, 20);
    top.insert(top.end(), bottom.begin(), bottom.end());
    stroke(c, top, 9, 9, ink);
}

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {"Battle/battle_bg.png", 640, 360, arena},
        {"Battle/bar_frame.png", 48, 24, barFrame},
        {"Battle/bar_hp.png", 64, 16, [](Canvas& c) { barFill(c, rgb(0xA4221E), rgb(0xE8584A)); }},
        {"Battle/bar_vhp.png", 64, 16, [](Canvas& c) { barFill(c, rgb(0xB07A70), rgb(0xE6C0B4)); }},
        {"Battle/bar_mp.png", 64, 16, [](Canvas& c) { barFill(c, rgb(0x1E4C9A), rgb(0x5A9AE8)); }},
        {"Battle/btn_action.png", 170, 76, [](Canvas& c) { actionButton(c, false); }},
        {"Battle/btn_action_pressed.png", 170, 76, [](Canvas& c) { actionButton(c, true); }},
        {"Battle/image_vs.png", 150, 150, vsEmblem},
    };
    return list;
}

}  // namespace

bool writeBattlePictures(const std::string& assetDir) {
    return writePictures(pictures(), assetDir);
}

}  // namespace artgen
