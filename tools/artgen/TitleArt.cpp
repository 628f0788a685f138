// The title scene's pictures under "startpage/": the cover (mountains at
// dusk under the moon), the coiled dragon that turns around the title word,
// the hero who slides in from the right, and the enter button.
#include <cmath>
#include <vector>

#include "Art.h"
#include "BrushLetters.h"
#include "Palette.h"
#include "Pi.h"
#include "PictureList.h"
#include "Rng.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr float kW = 1280, kH = 720;

const Rgba kNight = rgb(0x1B1F3A);
const Rgba kDusk = rgb(0xE08A4E);
const Rgba kMoon = rgb(0xF7EBC8);
const Rgba kJade = rgb(0x2E7D66);
const Rgba kDarkJade = rgb(0x1A4A3C);

float ridgeAt(float x, float base, float amp, int seed) {
    Rng rng(static_cast<std::uint64_t>(seed));
    float y = base;
    for (int k = 1; k <= 7; ++k) y += amp / k * std::sin(2 * kPi * k * x / kW * 0.8f + rng.range(0, 2 * kPi));
    return y;
}

void mountains(Canvas& c, float base, float amp, int seed, Rgba col) {
    std::vector<Vec2> pts{{0, kH}};
    for (float x = 0; x <= kW; x += 6) pts.push_back({x, ridgeAt(x, base, amp, seed)});
    pts.push_back({kW, kH});
    c.fillPolygon(pts, col);
}

void mist(Canvas& c, float y, float height, float alpha) {
    c.shadeRect(0, y - height, kW, y + height, [=](float x, float py) {
        float t = 1 - std::abs(py - y) / height;
        float wave = 0.7f + 0.3f * std::sin(x * 0.011f + py * 0.05f);
        return rgb(0xE8E0F0, alpha * t * t * wave);
    });
}

void pagoda(Canvas& c, float x, float base) {
    Rgba ink = rgb(0x151526);
    for (int floor = 0; floor < 5; ++floor) {
        float w = 46 - floor * 6, y = base - floor * 26;
        c.fillRect(x - w * 0.4f, y - 24, x + w * 0.4f, y, ink);
        c.fillPolygon({{x - w, y - 18}, {x - w * 0.5f, y - 28}, {x + w * 0.5f, y - 28}, {x + w, y - 18}},
                      ink);
        c.fillCircle(x + w * 0.15f, y - 10, 2.2f, rgb(0xFFC870, 0.9f));
    }
    line(c, {x, base - 130}, {x, base - 160}, 3, ink);
}

void pine(Canvas& c, float x, float base, float size, bool leanRight) {
    Rgba ink = rgb(0x0E1018);
    float lean = leanRight ? 1 : -1;
    stroke(c,
           quadCurve({x, base}, {x + lean * size * 0.2f, base - size * 0.6f},
                     {x + lean * size * 0.5f, base - size}),
           size * 0.09f, size * 0.04f, ink);
    for (int i = 0; i < 4; ++i) {
        float t = 0.45f + i * 0.17f;
        float bx = x + lean * size * 0.5f * t * t, by = base - size * t;
        float reach = size * (0.5f - i * 0.08f);
        c.fillEllipse(bx + lean * reach * 0.3f, by, reach * 0.55f, size * 0.06f, ink);
        c.fillEllipse(bx - lean * reach * 0.25f, by + size * 0.03f, reach * 0.35f, size * 0.05f, ink);
    }
}

void birds(Canvas& c) {
    Rgba ink = rgb(0x201C30, 0.8f);
    const Vec2 at[] = {{520, 150}, {560, 132}, {590, 160}, {610, 120}};
    for (Vec2 p : at) {
        stroke(c, quadCurve({p.x - 12, p.y - 2}, {p.x - 5, p.y - 8}, {p.x, p.y}, 8), 2.5f, 1.5f, ink);
        stroke(c, quadCurve({p.x, p.y}, {p.x + 5, p.y - 8}, {p.x + 12, p.y - 3}, 8), 2.5f, 1.5f, ink);
    }
}

void paintCover(Canvas& c) {
    c.shadeRect(0, 0, kW, kH, [](float, float y) {
        float t = y / kH;
        return t < 0.62f ? mix(kNight, rgb(0x6A4A7A), t / 0.62f)
                         : mix(rgb(0x6A4A7A), kDusk, (t - 0.62f) / 0.38f);
    });
    Rng rng(2027);
    for (int i = 0; i < 140; ++i)
        c.fillCircle(rng.range(0, kW), rng.range(0, 330), rng.range(0.6f, 1.8f),
                     rgb(0xFFF8E8, rng.range(0.4f, 0.9f)));
    // The moon with its halo, between the dragon and the hero.
    for (int r = 150; r > 92; r -= 6) c.fillCircle(640, 200, static_cast<float>(r), rgb(0xF7EBC8, 0.035f));
    c.fillCircle(640, 200, 90, kMoon);
    c.fillCircle(612, 180, 16, rgb(0xE6D6AE, 0.7f));
    c.fillCircle(668, 228, 11, rgb(0xE6D6AE, 0.6f));
    birds(c);
    mountains(c, 430, 90, 3, rgb(0x4A4468));
    mist(c, 470, 40, 0.35f);
    mountains(c, 500, 80, 8, rgb(0x2E2A48));
    pagoda(c, 930, ridgeAt(930, 500, 80, 8) + 6);
    mist(c, 560, 45, 0.4f);
    mountains(c, 590, 60, 13, rgb(0x1A1830));
    mist(c, 650, 40, 0.3f);
    // A dark foot so the enter button reads clearly.
    c.gradientRect(0, 600, kW, kH, rgb(0x0A0A14, 0.0f), rgb(0x0A0A14, 0.85f));
    pine(c, 40, kH, 320, true);
    pine(c, 1250, kH, 260, false);
}

// The dragon coils once round the middle, head at the top, tail fading in
// just behind it, so its turn reads as a dragon circling the title.
void paintDragon(Canvas& c) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f, r = 128;
    const int steps = 220;
    const float from = -kPi / 2 + 0.25f, span = 2 * kPi * 0.9f;
    auto at = [&](float t, float radius) {
        float a = from + span * t;
        return Vec2{cx + radius * std::cos(a), cy + radius * std::sin(a)};
    };
    auto width = [](float t) { return 30 * (1 - t * 0.8f) + 4; };
    // Dorsal fins outward, then the body, then its scales.
    for (int i = 0; i < 40; ++i) {
        float t = (i + 0.5f) / 40;
        Vec2 base1 = at(t - 0.01f, r + width(t) * 0.4f), base2 = at(t + 0.012f, r + width(t) * 0.4f);
        Vec2 tip = at(t - 0.008f, r + width(t) * 0.4f + 16 * (1 - t * 0.6f));
        c.fillPolygon({base1, tip, base2}, rgb(0xB8322A));
    }
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Vec2 p = at(t, r);
        c.fillCircle(p.x, p.y, width(t) / 2 + 2, kDarkJade);
    }
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Vec2 p = at(t, r);
        c.fillCircle(p.x, p.y, width(t) / 2 - 1, kJade);
    }
    for (int i = 0; i < 70; ++i) {
        float t = (i + 0.5f) / 70;
        Vec2 p = at(t, r + width(t) * 0.12f);
        c.fillEllipse(p.x, p.y, width(t) * 0.18f, width(t) * 0.18f, rgb(0x5FB08E, 0.8f));
    }
    // The belly, a gold band along the inside.
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Vec2 p = at(t, r - width(t) * 0.3f);
        c.fillCircle(p.x, p.y, width(t) * 0.14f, pal::gold);
    }
    // Claws at a third and two thirds.
    for (float t : {0.3f, 0.62f}) {
        Vec2 p = at(t, r + width(t) * 0.45f), q = at(t + 0.03f, r + width(t) * 0.45f + 14);
        line(c, p, q, 5, kDarkJade);
        for (int k = -1; k <= 1; ++k) line(c, q, {q.x + k * 6, q.y + 6}, 2.5f, pal::gold);
    }
    // The head at the start of the coil, looking along it.
    Vec2 h = at(0, r);
    c.fillEllipse(h.x - 10, h.y, 34, 22, kDarkJade);
    c.fillEllipse(h.x - 12, h.y - 1, 31, 19, kJade);
    c.fillEllipse(h.x - 36, h.y + 4, 14, 10, kJade);  // snout
    c.fillCircle(h.x - 8, h.y - 8, 5, rgb(0xFFF2B0));
    c.fillCircle(h.x - 9, h.y - 8, 2.2f, rgb(0x1A0A0A));
    stroke(c, quadCurve({h.x + 4, h.y - 16}, {h.x + 14, h.y - 38}, {h.x + 34, h.y - 40}, 12), 6, 2,
           pal::gold);
    stroke(c, quadCurve({h.x - 4, h.y - 18}, {h.x + 2, h.y - 40}, {h.x + 18, h.y - 48}, 12), 5, 2, pal::gold);
    stroke(c, quadCurve({h.x - 44, h.y + 8}, {h.x - 62, h.y + 24}, {h.x - 52, h.y + 46}, 14), 3, 1,
           pal::gold);
    stroke(c, quadCurve({h.x - 44, h.y}, {h.x - 70, h.y - 4}, {h.x - 80, h.y + 14}, 14), 3, 1, pal::gold);
    line(c, {h.x - 46, h.y + 10}, {h.x - 22, h.y + 12}, 2.5f, rgb(0x7A1E1E));
    // The pearl the dragon chases.
    Vec2 pearl = at(0.97f, r - 6);
    c.fillCircle(pearl.x, pearl.y, 15, rgb(0xFFE9A8, 0.35f));
    c.fillCircle(pearl.x, pearl.y, 10, rgb(0xFFF6D8));
}

void paintTitleWord(Canvas& c) {
    const float scale = 0.45f;
    const float x = (c.width() - brushTitleWidth("VORNA", scale)) / 2, y = (c.height() - 150 * scale) / 2;
    brushTitle(c, "VORNA", x + 3, y + 4, scale, rgb(0x1A0A0A, 0.7f));
    brushTitle(c, "VORNA", x, y, scale, pal::gold);
}

// The hero seen from the side-front: robe, red scarf in the wind, a sword
// held down behind him, lit by the moon from the left.
void paintRole(Canvas& c) {
    const float cx = c.width() / 2.0f;
    Rgba ink = rgb(0x16141F), rim = rgb(0xC8C0E0, 0.9f), robe = rgb(0x2A2840);
    // Scarf streaming to the right.
    stroke(c, quadCurve({cx + 6, 150}, {cx + 110, 120}, {cx + 190, 190}, 30), 22, 6, rgb(0xB8281E));
    stroke(c, quadCurve({cx + 6, 165}, {cx + 90, 170}, {cx + 170, 240}, 30), 14, 4, rgb(0x8E1E16));
    // Legs in a wide stance.
    c.fillPolygon({{cx - 30, 380}, {cx - 6, 380}, {cx - 60, 580}, {cx - 92, 580}}, ink);
    c.fillPolygon({{cx + 2, 380}, {cx + 30, 380}, {cx + 84, 575}, {cx + 54, 580}}, ink);
    c.fillEllipse(cx - 80, 584, 30, 9, ink);
    c.fillEllipse(cx + 74, 580, 28, 9, ink);
    // Robe, wider at the hem and blown to the right.
    c.fillPolygon({{cx - 42, 150},
                   {cx + 40, 150},
                   {cx + 58, 300},
                   {cx + 120, 440},
                   {cx + 20, 420},
                   {cx - 30, 450},
                   {cx - 90, 430},
                   {cx - 56, 300}},
                  robe);
    line(c, {cx - 42, 152}, {cx - 56, 300}, 4, rim);
    line(c, {cx - 56, 300}, {cx - 90, 430}, 4, rim);
    // Sash.
    c.fillRect(cx - 50, 262, cx + 52, 282, rgb(0xD9A93E));
    stroke(c, quadCurve({cx + 40, 278}, {cx + 80, 300}, {cx + 96, 350}, 12), 8, 3, rgb(0xD9A93E));
    // Arms: the left one forward in a guard, the right one holding the sword down behind.
    stroke(c, {{cx - 40, 170}, {cx - 96, 240}, {cx - 70, 262}}, 26, 18, robe);
    c.fillCircle(cx - 66, 262, 10, pal::skin);
    stroke(c, {{cx + 38, 170}, {cx + 70, 250}, {cx + 78, 320}}, 26, 18, robe);
    c.fillCircle(cx + 78, 326, 10, pal::skin);
    line(c, {cx + 70, 318}, {cx + 86, 334}, 6, pal::gold);  // guard
    c.fillPolygon({{cx + 80, 334}, {cx + 88, 330}, {cx + 170, 560}, {cx + 164, 566}}, rgb(0xDDE3E8));
    line(c, {cx + 84, 332}, {cx + 167, 563}, 1.5f, rgb(0x9AA4AE));
    c.fillRect(cx - 12, 136, cx + 12, 156, pal::skin);  // neck
    // Head with a topknot, face turned toward the moon.
    c.fillCircle(cx, 112, 36, pal::skin);
    c.fillPolygon({{cx - 38, 112},
                   {cx - 30, 78},
                   {cx + 10, 70},
                   {cx + 38, 96},
                   {cx + 36, 112},
                   {cx + 20, 90},
                   {cx - 24, 96}},
                  pal::hairBlack);
    c.fillCircle(cx + 6, 66, 14, pal::hairBlack);
    line(c, {cx - 10, 60}, {cx + 22, 62}, 3, rgb(0xB8281E));
    c.fillEllipse(cx - 16, 116, 4, 3, ink);
    c.fillEllipse(cx + 10, 116, 4, 3, ink);
    line(c, {cx - 22, 106}, {cx - 10, 104}, 2.5f, ink);
    line(c, {cx + 4, 104}, {cx + 16, 106}, 2.5f, ink);
    line(c, {cx - 6, 134}, {cx + 4, 134}, 2, rgb(0x9A5A40));
}

void paintEnterButton(Canvas& c) {
    const float w = c.width(), h = c.height();
    roundedRect(c, 4, 8, w - 4, h - 2, 20, rgb(0x000000, 0.35f));
    roundedRect(c, 4, 4, w - 4, h - 6, 20, pal::gold);
    roundedRect(c, 9, 9, w - 9, h - 11, 16, rgb(0x8E1E16));
    c.gradientRect(14, 12, w - 14, h / 2, rgb(0xFFFFFF, 0.18f), rgb(0xFFFFFF, 0.0f));
    const float scale = 0.36f;
    const float x = (w - brushTitleWidth("ENTER", scale)) / 2, y = (h - 6 - 150 * scale) / 2;
    brushTitle(c, "ENTER", x, y, scale, pal::paper);
    // A small diamond at each side of the word.
    for (float dx : {x - 26, w - x + 26})
        c.fillPolygon({{dx, h / 2 - 11}, {dx + 8, h / 2 - 3}, {dx, h / 2 + 5}, {dx - 8, h / 2 - 3}},
                      pal::gold);
}

// Opaque pictures: three samples a pixel.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {"startpage/bg_cover.png", 1280, 720, paintCover, 3},
        {"startpage/bg_cover_dragon.png", 340, 340, paintDragon, 3},
        {"startpage/bg_cover_vorna.png", 230, 100, paintTitleWord, 3},
        {"startpage/bg_cover_role.png", 420, 600, paintRole, 3},
        {"startpage/btn_entergame.png", 320, 96, paintEnterButton, 3},
    };
    return list;
}

}  // namespace

bool writeTitlePictures(const std::string& assetDir) {
    return writePictures(pictures(), assetDir);
}

}  // namespace artgen
