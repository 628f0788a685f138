// Buttons, list marks, slider parts and effect sprites.
#include <cmath>
#include <functional>

#include "Art.h"
#include "Palette.h"
#include "Pi.h"
#include "PictureList.h"
#include "Shapes.h"

namespace artgen {

namespace {

// A round lacquer button; `pressed` is lighter and slightly smaller, as if pushed in.
void roundButton(Canvas& c, bool pressed) {
    float w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 2;
    float k = pressed ? 0.94f : 1.0f;
    c.fillCircle(w / 2, h / 2 + 2, r * k, rgb(0x000000, 0.35f));
    c.fillCircle(w / 2, h / 2, r * k, pressed ? rgb(0xC89A3E) : rgb(0x3A2A20, 0.85f));
    c.fillCircle(w / 2, h / 2, r * k - 5, pressed ? rgb(0xE8C060) : rgb(0x5A3A28, 0.85f));
    outline(c, arc(w / 2, h / 2, r * k - 2, r * k - 2, 0, 2 * kPi, 48), 3, pal::gold);
}

void arrowShape(Canvas& c, float angle, Rgba col) {
    float w = c.width(), h = c.height(), s = std::min(w, h) * 0.28f;
    auto rot = [&](float x, float y) {
        return Vec2{w / 2 + x * std::cos(angle) - y * std::sin(angle),
                    h / 2 + x * std::sin(angle) + y * std::cos(angle)};
    };
    c.fillPolygon({rot(s, 0), rot(-s * 0.3f, -s), rot(-s * 0.3f, -s * 0.4f), rot(-s, -s * 0.4f),
                   rot(-s, s * 0.4f), rot(-s * 0.3f, s * 0.4f), rot(-s * 0.3f, s)},
                  col);
}

void arrowButton(Canvas& c, float angle, bool pressed) {
    roundButton(c, pressed);
    arrowShape(c, angle, pressed ? rgb(0x5A2A1A) : pal::paper);
}

void crossedSwords(Canvas& c, bool pressed) {
    roundButton(c, pressed);
    float w = c.width(), h = c.height();
    Rgba blade = pressed ? rgb(0x4A2A1A) : rgb(0xE8ECEF);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 tip{w / 2 + side * w * 0.24f, h * 0.24f}, hilt{w / 2 - side * w * 0.2f, h * 0.72f};
        line(c, tip, hilt, 5, blade);
        Vec2 mid{tip.x + (hilt.x - tip.x) * 0.78f, tip.y + (hilt.y - tip.y) * 0.78f};
        line(c, {mid.x - 8, mid.y - side * 8}, {mid.x + 8, mid.y + side * 8}, 4, pal::gold);
    }
}

void menuButton(Canvas& c, bool pressed) {
    roundButton(c, pressed);
    float w = c.width(), h = c.height();
    Rgba ink = pressed ? rgb(0x5A2A1A) : pal::paper;
    // A rolled scroll: the game's menu.
    roundedRect(c, w * 0.28f, h * 0.3f, w * 0.72f, h * 0.7f, 4, ink);
    c.fillRect(w * 0.24f, h * 0.26f, w * 0.76f, h * 0.32f, pal::gold);
    c.fillRect(w * 0.24f, h * 0.68f, w * 0.76f, h * 0.74f, pal::gold);
    Rgba lines = pressed ? pal::paper : rgb(0x5A3A28);
    for (int i = 0; i < 3; ++i)
        line(c, {w * 0.36f, h * (0.4f + 0.1f * i)}, {w * 0.64f, h * (0.4f + 0.1f * i)}, 3, lines);
}

void checkbox(Canvas& c, bool checked) {
    float w = c.width(), h = c.height();
    roundedRect(c, 4, 4, w - 4, h - 4, 10, rgb(0x3A2A20, 0.9f));
    roundedRect(c, 9, 9, w - 9, h - 9, 7, pal::paper);
    if (checked)
        stroke(c, {{w * 0.24f, h * 0.5f}, {w * 0.44f, h * 0.72f}, {w * 0.8f, h * 0.24f}}, 10, 7,
               pal::lacquer);
}

void rowHighlight(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 12, rgb(0xD9A93E, 0.55f));
    roundedRect(c, 3, 3, w - 3, h - 3, 10, rgb(0xF2D48A, 0.45f));
}

void sliderTrack(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, h / 2, rgb(0x3A2A20));
    roundedRect(c, 2, 2, w - 2, h - 2, h / 2 - 2, rgb(0xC89A3E));
    roundedRect(c, 4, 3, w - 4, h * 0.45f, h / 4, rgb(0xF2D48A, 0.6f));
}

void sliderThumb(Canvas& c) {
    float w = c.width(), h = c.height();
    c.fillCircle(w / 2, h / 2 + 1, w / 2 - 1, rgb(0x000000, 0.3f));
    c.fillCircle(w / 2, h / 2, w / 2 - 2, rgb(0x7A1E1E));
    c.fillCircle(w / 2, h / 2, w / 2 - 6, rgb(0xC0392B));
    c.fillCircle(w * 0.42f, h * 0.4f, w * 0.12f, rgb(0xFFFFFF, 0.5f));
}

// Nine-slice panel of the text dialog: dark lacquer inside a gold frame,
// so light text reads well over any map.
void dialogPanel(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 22, rgb(0x000000, 0.35f));
    roundedRect(c, 3, 3, w - 3, h - 3, 20, pal::gold);
    roundedRect(c, 7, 7, w - 7, h - 7, 17, rgb(0x2A1E18, 0.92f));
    outline(c, {{16, 16}, {w - 16, 16}, {w - 16, h - 16}, {16, h - 16}, {16, 16}}, 2, rgb(0xD9A93E, 0.6f));
}

// Nine-slice page of the choice pages: old paper with a dark border.
void pagePanel(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 16, pal::darkWood);
    roundedRect(c, 10, 10, w - 10, h - 10, 10, rgb(0xE6D6B0));
    roundedRect(c, 18, 18, w - 18, h - 18, 6, pal::paper);
    outline(c, {{26, 26}, {w - 26, 26}, {w - 26, h - 26}, {26, h - 26}, {26, 26}}, 2, pal::bronze);
}

// Nine-slice panel of the info box: paper framed in dark wood with a red
// rule, so the question reads as a notice pinned up in the middle.
void noticePanel(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 18, rgb(0x000000, 0.35f));
    roundedRect(c, 3, 3, w - 3, h - 3, 16, pal::darkWood);
    roundedRect(c, 12, 12, w - 12, h - 12, 10, pal::paper);
    outline(c, {{22, 22}, {w - 22, 22}, {w - 22, h - 22}, {22, h - 22}, {22, 22}}, 2, pal::lacquer);
}

// A captioned lacquer button of the info box; pressed it turns gold.
void captionButton(Canvas& c, bool pressed) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, h / 2, rgb(0x000000, 0.3f));
    roundedRect(c, 2, 2, w - 2, h - 4, h / 2 - 2, pal::gold);
    roundedRect(c, 5, 5, w - 5, h - 7, h / 2 - 5, pressed ? rgb(0xE8C060) : pal::lacquer);
    roundedRect(c, 10, 8, w - 10, h * 0.42f, h / 5, rgb(0xFFFFFF, pressed ? 0.3f : 0.15f));
}

// The main menu's button while its screen is open: the same shape, faded
// to grey wood, so it reads as out of use.
void dimmedCaptionButton(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, h / 2, rgb(0x000000, 0.3f));
    roundedRect(c, 2, 2, w - 2, h - 4, h / 2 - 2, rgb(0x8A7A60));
    roundedRect(c, 5, 5, w - 5, h - 7, h / 2 - 5, rgb(0x5A5048));
}

// Nine-slice panel of the item list: dark lacquer with a gold rim, under
// light row texts and the gold pressed row.
void panelBody(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 20, rgb(0x000000, 0.35f));
    roundedRect(c, 3, 3, w - 3, h - 3, 18, pal::bronze);
    roundedRect(c, 6, 6, w - 6, h - 6, 15, rgb(0x3A1E1A, 0.94f));
}

const Rgba kInnerLine = rgb(0xD9A93E, 0.5f);

void listPanel(Canvas& c) {
    float w = c.width(), h = c.height();
    panelBody(c);
    outline(c, {{14, 14}, {w - 14, 14}, {w - 14, h - 14}, {14, h - 14}, {14, 14}}, 2, kInnerLine);
}

// The item list's panel: open at the top, where its title sits.
void titledListPanel(Canvas& c) {
    float w = c.width(), h = c.height();
    panelBody(c);
    line(c, {14, 14}, {14, h - 14}, 2, kInnerLine);
    line(c, {14, h - 14}, {w - 14, h - 14}, 2, kInnerLine);
    line(c, {w - 14, h - 14}, {w - 14, 14}, 2, kInnerLine);
}

// The loading spinner: a ring of beads fading around, so that its turn shows.
void spinner(Canvas& c) {
    float w = c.width(), h = c.height(), r = w * 0.38f;
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        float fade = 0.25f + 0.75f * i / 11.0f;
        c.fillCircle(w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, w * (0.05f + 0.04f * fade),
                     rgb(0xD9A93E, fade));
    }
    c.fillCircle(w / 2, h / 2, w * 0.12f, rgb(0xA4322A, 0.9f));
}

// The victory panel's seal: a red square stamp in a gold ring.
void victorySeal(Canvas& c) {
    float w = c.width(), h = c.height();
    c.fillCircle(w / 2, h / 2 + 2, w / 2 - 2, rgb(0x000000, 0.3f));
    c.fillCircle(w / 2, h / 2, w / 2 - 3, pal::gold);
    c.fillCircle(w / 2, h / 2, w / 2 - 9, rgb(0xF2D48A));
    roundedRect(c, w * 0.26f, h * 0.26f, w * 0.74f, h * 0.74f, 6, pal::lacquer);
    star(c, w / 2, h / 2, w * 0.2f, w * 0.08f, 5, -kPi / 2, pal::paper);
}

// The progress box's bar: a sunken groove and its gold fill.
void barTrack(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, h / 2, rgb(0x1A1210));
    roundedRect(c, 2, 2, w - 2, h - 2, h / 2 - 2, rgb(0x3A2A20));
}

void barFill(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 2, 2, w - 2, h - 2, h / 2 - 2, rgb(0xC89A3E));
    roundedRect(c, 6, 4, w - 6, h * 0.45f, h / 4, rgb(0xF2D48A, 0.7f));
}

// A person menu button: a dark wooden tablet with a gold rim, under a
// light caption.
void tabletButton(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, 0, w, h, 12, rgb(0x000000, 0.3f));
    roundedRect(c, 2, 2, w - 2, h - 4, 10, pal::gold);
    roundedRect(c, 5, 5, w - 5, h - 7, 8, pal::darkWood);
    roundedRect(c, 9, 8, w - 9, h * 0.4f, 6, rgb(0xFFFFFF, 0.12f));
}

// The look screen's emblem: a taiji in ink and paper inside a gold ring,
// which turns slowly beside the portrait.
void taiji(Canvas& c) {
    float w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 6;
    float cx = w / 2, cy = h / 2;
    c.fillCircle(cx, cy, r + 5, pal::gold);
    c.shadeRect(0, 0, w, h, [&](float x, float y) {
        float dx = x - cx, dy = y - cy;
        if (std::hypot(dx, dy) > r) return Rgba{0, 0, 0, 0};
        // Dark on the left half, with the two small discs swapping halves.
        bool dark = dx < 0;
        if (std::hypot(dx, dy - r / 2) < r / 2) dark = false;
        if (std::hypot(dx, dy + r / 2) < r / 2) dark = true;
        if (std::hypot(dx, dy - r / 2) < r / 7) dark = true;
        if (std::hypot(dx, dy + r / 2) < r / 7) dark = false;
        return dark ? pal::ink : pal::paper;
    });
}

// Particle textures: a soft round spot whose alpha falls off from the centre.
void softSpot(Canvas& c, Rgba inner, Rgba outer) {
    float w = c.width(), h = c.height();
    c.shadeRect(0, 0, w, h, [&](float x, float y) {
        float d = std::hypot(x - w / 2, y - h / 2) / (w / 2);
        if (d >= 1) return Rgba{0, 0, 0, 0};
        Rgba col = mix(inner, outer, d);
        col.a *= (1 - d) * (1 - d);
        return col;
    });
}

void hitBurst(Canvas& c) {
    float w = c.width(), h = c.height();
    star(c, w / 2, h / 2, w * 0.48f, w * 0.2f, 12, 0.1f, rgb(0xF28C28, 0.85f));
    star(c, w / 2, h / 2, w * 0.36f, w * 0.16f, 10, 0.4f, rgb(0xFAD45A, 0.95f));
    star(c, w / 2, h / 2, w * 0.2f, w * 0.1f, 8, 0.0f, rgb(0xFFFFFF));
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4 + 0.2f;
        line(c, {w / 2 + std::cos(a) * w * 0.3f, h / 2 + std::sin(a) * h * 0.3f},
             {w / 2 + std::cos(a) * w * 0.48f, h / 2 + std::sin(a) * h * 0.48f}, 3, rgb(0xFFFFFF, 0.9f));
    }
}

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {"ui/press_left_nomal.png", 110, 110, [](Canvas& c) { arrowButton(c, kPi, false); }},
        {"ui/press_left.png", 110, 110, [](Canvas& c) { arrowButton(c, kPi, true); }},
        {"ui/press_right_nomal.png", 110, 110, [](Canvas& c) { arrowButton(c, 0, false); }},
        {"ui/press_right.png", 110, 110, [](Canvas& c) { arrowButton(c, 0, true); }},
        {"InfoBox/btn_up_arrow.png", 90, 90, [](Canvas& c) { arrowButton(c, -kPi / 2, false); }},
        {"InfoBox/btn_down_arrow.png", 90, 90, [](Canvas& c) { arrowButton(c, kPi / 2, false); }},
        {"InfoBox/btn_left_arrow.png", 90, 90, [](Canvas& c) { arrowButton(c, kPi, false); }},
        {"InfoBox/btn_right_arrow.png", 90, 90, [](Canvas& c) { arrowButton(c, 0, false); }},
        {"CloseNormal.png", 80, 80, [](Canvas& c) { crossedSwords(c, false); }},
        {"CloseSelected.png", 80, 80, [](Canvas& c) { crossedSwords(c, true); }},
        {"press_menu_nomal.png", 100, 100, [](Canvas& c) { menuButton(c, false); }},
        {"press_menu.png", 100, 100, [](Canvas& c) { menuButton(c, true); }},
        {"checkbox_normal.png", 73, 73, [](Canvas& c) { checkbox(c, false); }},
        {"checkbox_checked.png", 73, 73, [](Canvas& c) { checkbox(c, true); }},
        {"NPCMenu/btn_npcmenu_pressed.png", 60, 50, rowHighlight},
        {"NPCMenu/btn_npcmenu.png", 60, 50, tabletButton},
        {"NPCMenu/npcmenu_bg.png", 96, 96, listPanel},
        {"ViewNPC/viewnpc_bg.png", 120, 120, pagePanel},
        {"ViewNPC/taiji.png", 180, 180, taiji},
        {"SliderOption/sliderTrack2.png", 360, 19, sliderTrack},
        {"SliderOption/sliderThumb.png", 40, 40, sliderThumb},
        {"Loading/spinner.png", 120, 120, spinner},
        {"TextPanel/win_seal.png", 110, 110, victorySeal},
        {"ProgressBar/bar_track.png", 560, 36, barTrack},
        {"ProgressBar/bar_fill.png", 560, 36, barFill},
        {"Dialog/dialog_bg.png", 96, 96, dialogPanel},
        {"InverseDialog/page_bg.png", 120, 120, pagePanel},
        {"InfoBox/infobox_bg.png", 120, 120, noticePanel},
        {"InfoBox/btn_caption.png", 150, 70, [](Canvas& c) { captionButton(c, false); }},
        {"InfoBox/btn_caption_pressed.png", 150, 70, [](Canvas& c) { captionButton(c, true); }},
        {"ItemList/itemlist_bg.png", 96, 96, titledListPanel},
        {"MainMenu/mainmenu_bg.png", 96, 96, listPanel},
        {"MainMenu/btn_menu.png", 130, 66, [](Canvas& c) { captionButton(c, false); }},
        {"MainMenu/btn_menu_pressed.png", 130, 66, [](Canvas& c) { captionButton(c, true); }},
        {"MainMenu/btn_menu_dimmed.png", 130, 66, dimmedCaptionButton},
        {"PlayerView/page_bg.png", 120, 120, pagePanel},
        {"PlayerView/emblem.png", 120, 120, taiji},
        {"PlayerObject/screen_bg.png", 96, 96, listPanel},
        {"PlayerObject/btn_tab.png", 150, 70, [](Canvas& c) { captionButton(c, false); }},
        {"PlayerObject/btn_tab_shown.png", 150, 70, [](Canvas& c) { captionButton(c, true); }},
        {"PlayerObjectOption/option_bg.png", 120, 120, noticePanel},
        {"snow.png", 32, 32, [](Canvas& c) { softSpot(c, rgb(0xFFFFFF), rgb(0xDDE8F4)); }},
        {"fire.png", 32, 32, [](Canvas& c) { softSpot(c, rgb(0xFFF2B0), rgb(0xF26A1E)); }},
        {"hits.png", 206, 198, hitBurst},
    };
    return list;
}

}  // namespace

bool writeUiPictures(const std::string& assetDir) {
    return writePictures(pictures(), assetDir);
}

}  // namespace artgen
