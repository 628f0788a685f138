// "Game/...": the two training games' backdrops, buttons, marker and ball.
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Pi.h"
#include "PictureList.h"
#include "Shapes.h"

namespace artgen {

namespace {

constexpr int kW = 1280, kH = 720;

// Design y (origin bottom left) to picture y (origin top left).
float up(float designY) {
    // For example, 600 becomes 120 and 0 becomes 720, the bottom edge. Because the axis flips, the
    // larger design y has to come first wherever a rectangle wants its top edge.
    return kH - designY;
}

// Here y is the centre of the body in picture coordinates, not design ones. For y = 120 the cord
// ends at 86, the caps cover 82 to 90 and 150 to 158, and the tassel ends at 180.
void lantern(Canvas& c, float x, float y) {
    line(c, {x, 0}, {x, y - 34}, 2, pal::ink);
    c.fillEllipse(x, y, 26, 34, pal::lacquer);
    c.fillEllipse(x - 6, y - 8, 8, 14, rgb(0xE8704A, 0.7f));
    c.fillRect(x - 14, y - 38, x + 14, y - 30, pal::gold);
    c.fillRect(x - 14, y + 30, x + 14, y + 38, pal::gold);
    line(c, {x, y + 38}, {x, y + 60}, 3, pal::gold);
}

// A practice hall: wooden wall, four marked slots where the arrow shows,
// boards under the dancer and a mat under the direction pad.
void danceHall(Canvas& c) {
    c.gradientRect(0, 0, kW, up(200), rgb(0x4A3020), rgb(0x6A4428));
    for (float x = 0; x < kW; x += 160) c.fillRect(x, 0, x + 10, up(200), rgb(0x3A2416));
    c.gradientRect(0, up(200), kW, kH, rgb(0x9A6E46), rgb(0x7A5232));
    for (float y = up(200); y < kH; y += 36) line(c, {0, y}, {kW, y}, 2, rgb(0x5B3A22, 0.6f));
    // This beam spans picture y 514 to 524 and hides the seam at 520, where the wall planks end
    // and the floor begins.
    c.fillRect(0, up(206), kW, up(196), pal::darkWood);
    for (int d = 0; d < 4; ++d) {
        // The four slots are centred at x = 200, 450, 700 and 950.
        float x = 250.0f * d + 200;
        c.fillCircle(x, up(600), 62, rgb(0x000000, 0.25f));
        outline(c, arc(x, up(600), 58, 58, 0, 2 * kPi, 48), 4, rgb(0xD9A93E, 0.7f));
    }
    c.fillEllipse(640, up(150), 170, 26, rgb(0x000000, 0.18f));
    roundedRect(c, 950, up(350), 1280, up(10), 24, rgb(0x2A1E18, 0.55f));
    lantern(c, 90, 120);
    lantern(c, 1190, 120);
}

// A yard: sky, far hills, grass, and the goal the ball lands in at (910, 300).
void ballYard(Canvas& c) {
    c.gradientRect(0, 0, kW, up(120), rgb(0x8EC3E6), rgb(0xE4F1F4));
    // The hills are whole ellipses. The grass must follow them, as it covers their lower parts
    // from y = 580; the sky runs on to 600, so no gap opens between the two.
    c.fillEllipse(260, up(150), 420, 120, rgb(0xA8C0B8));
    c.fillEllipse(1000, up(140), 520, 150, rgb(0x8FAE9A));
    c.gradientRect(0, up(140), kW, kH, rgb(0x7FA85A), rgb(0x5E8A3E));
    for (float x = 12; x < kW; x += 37) line(c, {x, up(125)}, {x + 6, up(140)}, 2, pal::darkLeaf);
    // Goal: two posts and a ring with its net, its middle at (910, 300).
    line(c, {850, up(120)}, {850, up(300)}, 8, pal::darkWood);
    line(c, {970, up(120)}, {970, up(300)}, 8, pal::darkWood);
    c.fillEllipse(910, up(300), 70, 26, rgb(0xFFFFFF, 0.25f));
    // Seven strings, spread from -54 to 54 at the ring but only from -24 to 24 at the bottom, so
    // the net narrows.
    for (int i = -3; i <= 3; ++i)
        line(c, {910 + i * 18.0f, up(296)}, {910 + i * 8.0f, up(230)}, 2, pal::paper);
    // The ring goes on after the net and covers the upper ends of the strings.
    outline(c, arc(910, up(300), 70, 26, 0, 2 * kPi, 48), 7, pal::lacquer);
    // The place the ball is kicked from.
    c.fillEllipse(505, up(80), 70, 14, rgb(0x000000, 0.15f));
    // The board the marker swings on.
    roundedRect(c, 500, up(660), 780, up(540), 18, rgb(0x2A1E18, 0.55f));
}

// A square pad button of the dance with an arrow; pressed is lighter.
void pad(Canvas& c, float angle, bool pressed) {
    float w = c.width(), h = c.height();
    roundedRect(c, 3, 5, w - 1, h - 1, 18, rgb(0x000000, 0.35f));
    roundedRect(c, 2, 2, w - 4, h - 4, 18, pal::gold);
    roundedRect(c, 8, 8, w - 10, h - 10, 14, pressed ? rgb(0xE8C060) : rgb(0x7A1E1E));
    float s = w * 0.3f;
    // Turns a point around the middle of the button face, which lies 1 left of and above the
    // canvas centre because the face runs from 8 to w - 10. Y grows downward, so positive angles
    // turn clockwise: 0 points right and pi / 2 points down.
    auto at = [&](float x, float y) {
        return Vec2{w / 2 - 1 + x * std::cos(angle) - y * std::sin(angle),
                    h / 2 - 1 + x * std::sin(angle) + y * std::cos(angle)};
    };
    // The outline of an arrow pointing right before it is turned. At w = 100, s is 30: the head
    // runs from 0 to 30 and the shaft from -30 to 0, 24 thick.
    c.fillPolygon({at(s, 0), at(0, -s), at(0, -s * 0.4f), at(-s, -s * 0.4f), at(-s, s * 0.4f),
                   at(0, s * 0.4f), at(0, s)},
                  pressed ? rgb(0x5A2A1A) : pal::paper);
}

void roundBase(Canvas& c, bool pressed) {
    // The margin of 3 leaves room for the shadow, which sits 2 lower. On an 80 by 80 button r is
    // 37 and the shadow ends at 79.
    float w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 3;
    c.fillCircle(w / 2, h / 2 + 2, r, rgb(0x000000, 0.35f));
    c.fillCircle(w / 2, h / 2, r, pal::gold);
    c.fillCircle(w / 2, h / 2, r - 5, pressed ? rgb(0xE8C060) : rgb(0x3A2A20));
}

void exitButton(Canvas& c, bool pressed) {
    // The base covers the middle of the canvas, so it has to be drawn before the cross.
    roundBase(c, pressed);
    float w = c.width(), h = c.height(), s = w * 0.2f;
    Rgba ink = pressed ? rgb(0x5A2A1A) : pal::paper;
    line(c, {w / 2 - s, h / 2 - s}, {w / 2 + s, h / 2 + s}, 8, ink);
    line(c, {w / 2 - s, h / 2 + s}, {w / 2 + s, h / 2 - s}, 8, ink);
}

// A stitched leather ball of the old kicking game.
void leatherBall(Canvas& c, float cx, float cy, float r) {
    c.fillCircle(cx, cy + r * 0.08f, r, rgb(0x000000, 0.3f));
    c.fillCircle(cx, cy, r, rgb(0xB5753A));
    c.fillCircle(cx - r * 0.15f, cy - r * 0.15f, r * 0.8f, rgb(0xC98A4A));
    // Two half arcs make up one narrow upright ellipse that touches the top and bottom of the
    // ball. The third follows the lower half of a wide, flat one.
    outline(c, arc(cx, cy, r * 0.45f, r, -kPi / 2, kPi / 2, 24), r * 0.08f, pal::darkWood);
    outline(c, arc(cx, cy, r * 0.45f, r, kPi / 2, 3 * kPi / 2, 24), r * 0.08f, pal::darkWood);
    outline(c, arc(cx, cy, r, r * 0.4f, 0, kPi, 24), r * 0.08f, pal::darkWood);
    c.fillCircle(cx - r * 0.4f, cy - r * 0.4f, r * 0.15f, rgb(0xFFFFFF, 0.45f));
}

void kickButton(Canvas& c, bool pressed) {
    roundBase(c, pressed);
    // The ball looks the same in both states; only the base under it shows the press.
    leatherBall(c, c.width() / 2.0f, c.height() / 2.0f, c.width() * 0.26f);
}

void redMarker(Canvas& c) {
    float w = c.width(), h = c.height();
    c.fillCircle(w / 2, h / 2, w / 2 - 1, rgb(0x5A1010));
    c.fillCircle(w / 2, h / 2, w / 2 - 4, rgb(0xE03A2A));
    c.fillCircle(w * 0.38f, h * 0.36f, w * 0.12f, rgb(0xFFFFFF, 0.6f));
}

// The marker's path with its centre notch.
void markerTrack(Canvas& c) {
    float w = c.width(), h = c.height();
    roundedRect(c, 0, h * 0.3f, w, h * 0.7f, h * 0.2f, rgb(0x3A2A20));
    roundedRect(c, 2, h * 0.36f, w - 2, h * 0.64f, h * 0.14f, pal::bronze);
    // The notch uses the full height while the bar takes only the middle 40 percent, so it sticks
    // out above and below. At 220 by 36 the bar spans y 10.8 to 25.2 and the notch x 107 to 113.
    c.fillRect(w / 2 - 3, 0, w / 2 + 3, h, pal::gold);
}

const std::vector<Picture>& pictures() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The lambdas fix the angle and pressed state, which leaves painters that need only a
    // canvas.
    static const std::vector<Picture> list{
        {"Game/dance_bg.png", kW, kH, danceHall, 2},
        {"Game/ball_bg.png", kW, kH, ballYard, 2},
        {"Game/pad_up.png", 100, 100, [](Canvas& c) { pad(c, -kPi / 2, false); }},
        {"Game/pad_up_pressed.png", 100, 100, [](Canvas& c) { pad(c, -kPi / 2, true); }},
        {"Game/pad_down.png", 100, 100, [](Canvas& c) { pad(c, kPi / 2, false); }},
        {"Game/pad_down_pressed.png", 100, 100, [](Canvas& c) { pad(c, kPi / 2, true); }},
        {"Game/pad_left.png", 100, 100, [](Canvas& c) { pad(c, kPi, false); }},
        {"Game/pad_left_pressed.png", 100, 100, [](Canvas& c) { pad(c, kPi, true); }},
        {"Game/pad_right.png", 100, 100, [](Canvas& c) { pad(c, 0, false); }},
        {"Game/pad_right_pressed.png", 100, 100, [](Canvas& c) { pad(c, 0, true); }},
        {"Game/btn_exit.png", 80, 80, [](Canvas& c) { exitButton(c, false); }},
        {"Game/btn_exit_pressed.png", 80, 80, [](Canvas& c) { exitButton(c, true); }},
        {"Game/btn_kick.png", 140, 140, [](Canvas& c) { kickButton(c, false); }},
        {"Game/btn_kick_pressed.png", 140, 140, [](Canvas& c) { kickButton(c, true); }},
        {"Game/redball.png", 32, 32, redMarker},
        {"Game/ball.png", 48, 48, [](Canvas& c) { leatherBall(c, 24, 24, 21); }},
        {"Game/ball_track.png", 220, 36, markerTrack},
    };
    return list;
}

}  // namespace

// Passes the result of writePictures straight on, so callers have to check it to learn how the
// writing went.
bool writeGamePictures(const std::string& assetDir) {
    return writePictures(pictures(), assetDir);
}

}  // namespace artgen
