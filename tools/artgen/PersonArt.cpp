// People on the map: a robed figure seen from the front, dressed by role.
#include <cmath>
#include <string>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

// long_ has its underscore because long is a C++ keyword.
enum class Hair { topknot, bun, bald, long_, scarf };
// Hats go on over the hair and do not replace it, so hair and hat can be combined freely; the nun
// is bald with a hood.
enum class Hat { none, straw, official, crown, helmet, hood };
enum class Prop { none, sword, staff, fan, bowl, hammer, spear, basket, rod, axe, blade, beads };

// Rows of kRoles fill this by position, so reordering fields changes what the rows mean. The three
// flags sit side by side, and swapping two of them still compiles.
struct Role {
    const char* name;
    std::uint32_t robe, trim, trousers;
    Hair hair;
    Hat hat;
    Prop prop;
    // grey turns hair, brows and beard grey; female widens the hem, adds blush and lips, and
    // allows another prop.
    bool beard, grey, female;
};

// Role by the first word of the tile's label.
const Role kRoles[] = {
    {"villager", 0x7A8C6A, 0x4F5D44, 0x5A4A3A, Hair::topknot, Hat::none, Prop::none, false, false, false},
    {"elder", 0x8C7A5A, 0x5C4C34, 0x4A3C2C, Hair::topknot, Hat::none, Prop::staff, true, true, false},
    {"lady", 0xC76A7A, 0x8E3F52, 0x6A3A4A, Hair::bun, Hat::none, Prop::fan, false, false, true},
    {"boy", 0x5F8FB5, 0x3A5F80, 0x3C3C4A, Hair::topknot, Hat::none, Prop::none, false, false, false},
    {"girl", 0xE89A6A, 0xB86040, 0x7A4A3A, Hair::bun, Hat::none, Prop::none, false, false, true},
    {"merchant", 0xB5893F, 0x7A5A20, 0x5A4A3A, Hair::topknot, Hat::official, Prop::none, true, false, false},
    {"guard", 0x9C3A30, 0x5E2A22, 0x3A3030, Hair::topknot, Hat::helmet, Prop::spear, false, false, false},
    {"monk", 0xC98A2E, 0x8E5A1A, 0x7A5A2A, Hair::bald, Hat::none, Prop::beads, false, false, false},
    {"taoist", 0x50607A, 0x2E3A4E, 0x2E3A4E, Hair::topknot, Hat::crown, Prop::fan, true, false, false},
    {"swordsman", 0xE8E4DA, 0x3E5A7A, 0x4A4A55, Hair::long_, Hat::none, Prop::sword, false, false, false},
    {"scholar", 0x7FA8A0, 0x4A7068, 0x4A4A55, Hair::topknot, Hat::hood, Prop::fan, false, false, false},
    {"beggar", 0x8A7D62, 0x5A4E3A, 0x5A4E3A, Hair::long_, Hat::none, Prop::bowl, true, false, false},
    {"smith", 0x5A4A40, 0x3A2E28, 0x3A2E28, Hair::scarf, Hat::none, Prop::hammer, true, false, false},
    {"doctor", 0x6E9A7A, 0x3E6A4E, 0x4A4A55, Hair::topknot, Hat::hood, Prop::basket, true, true, false},
    {"innkeeper", 0xA86E4A, 0x6A4028, 0x4A3A2E, Hair::scarf, Hat::none, Prop::none, false, false, false},
    {"farmer", 0x9AA070, 0x6A7040, 0x5A4A3A, Hair::topknot, Hat::straw, Prop::basket, false, false, false},
    {"hunter", 0x6A5A3A, 0x3E3422, 0x3E3422, Hair::long_, Hat::none, Prop::spear, false, false, false},
    {"bandit", 0x3E3A3A, 0x8E2A22, 0x2E2A2A, Hair::scarf, Hat::none, Prop::blade, true, false, false},
    {"master", 0x3A3A5E, 0xD9A93E, 0x2A2A40, Hair::topknot, Hat::crown, Prop::sword, true, true, false},
    {"nun", 0x9A9A96, 0x5E5E5A, 0x6E6E6A, Hair::bald, Hat::hood, Prop::beads, false, false, true},
    {"official", 0x2E4A7A, 0xC0392B, 0x2A2A3A, Hair::topknot, Hat::official, Prop::none, true, false, false},
    {"servant", 0x7A9AB5, 0x4A6A85, 0x3C3C4A, Hair::scarf, Hat::none, Prop::none, false, false, false},
    {"maiden", 0xF0C8D8, 0xB86A8A, 0x8A5A6A, Hair::long_, Hat::none, Prop::fan, false, false, true},
    {"fisher", 0x5E7A8A, 0x3A5260, 0x3A4A52, Hair::topknot, Hat::straw, Prop::rod, true, false, false},
    {"woodcutter", 0x7A6040, 0x4E3A22, 0x4E3A22, Hair::scarf, Hat::none, Prop::axe, false, false, false},
    {"warrior", 0x7A2A2A, 0xD9A93E, 0x3A2A2A, Hair::long_, Hat::helmet, Prop::blade, true, false, false},
    {"priest", 0xD8CFA0, 0x8A7A3A, 0x6A6040, Hair::topknot, Hat::crown, Prop::staff, true, true, false},
    {"dancer", 0x7FC6C0, 0xC25A8A, 0x5A8A86, Hair::bun, Hat::none, Prop::fan, false, false, true},
    {"chef", 0xF2EEE4, 0x9A9A90, 0x4A4A55, Hair::scarf, Hat::none, Prop::none, false, false, false},
    {"grandma", 0x7A5A7A, 0x4E3A4E, 0x4A3A4A, Hair::bun, Hat::none, Prop::staff, false, true, true},
    {"hermit", 0xCFC8B0, 0x7A7050, 0x6A6050, Hair::long_, Hat::straw, Prop::staff, true, true, false},
    {"old", 0x4A3A2A, 0xD9A93E, 0x2A2A2A, Hair::topknot, Hat::crown, Prop::sword, true, true, false},
    {"roaming", 0x26232A, 0x7A1E1E, 0x1E1C22, Hair::scarf, Hat::hood, Prop::blade, true, false, false},
    {"mysterious", 0x4A2E5E, 0x9A7AC0, 0x2E2A3A, Hair::long_, Hat::straw, Prop::sword, false, false, false},
};

// Matches the first word exactly: "old master" looks for "old". Without a space, find returns npos
// and substr takes the whole label. No match, including an empty label, gives row 0, so a plain
// figure has to stay at the top of the table. The reference points into that table and stays
// valid.
const Role& roleFor(const std::string& label) {
    std::string first = label.substr(0, label.find(' '));
    for (const Role& r : kRoles)
        if (first == r.name) return r;
    return kRoles[0];
}

// Figure coordinates: x from -50 to 50, y from 0 (top) to 200 (feet).
struct Figure {
    // Held by reference, so a Figure must not outlive its canvas.
    Canvas& c;
    // cx is the middle in pixels; sx and sy are pixels per figure unit.
    float cx, sx, sy;
    // On a 64 by 128 picture cx is 32 and both scales are 0.64, so the left shoulder (-22, 68)
    // lands at (17.92, 43.52).
    Vec2 p(float x, float y) const { return {cx + x * sx, y * sy}; }
    std::vector<Vec2> poly(std::initializer_list<Vec2> pts) const {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(p(q.x, q.y));
        return out;
    }
    void fill(std::initializer_list<Vec2> pts, Rgba col) const { c.fillPolygon(poly(pts), col); }
    // The line width here is in pixels and does not grow with the picture, unlike bar, which
    // multiplies its width by sx.
    void edge(std::initializer_list<Vec2> pts, Rgba col) const { outline(c, poly(pts), 1.6f, col); }
    // Each radius has its own scale, so a round shape turns oval when the picture is not twice as
    // tall as wide.
    void ellipse(float x, float y, float rx, float ry, Rgba col) const {
        c.fillEllipse(cx + x * sx, y * sy, rx * sx, ry * sy, col);
    }
    void bar(float x0, float y0, float x1, float y1, float w, Rgba col) const {
        line(c, p(x0, y0), p(x1, y1), w * sx, col);
    }
};

// Must run before the robe, which then hides the middle of the blade and leaves the grip above the
// shoulder. Props other than the sword draw nothing.
void drawPropBehind(const Figure& f, Prop prop) {
    if (prop == Prop::sword) {
        f.bar(-26, 150, 22, 40, 4, rgb(0xC8CCD0));
        f.bar(16, 54, 28, 28, 5, pal::darkWood);
        f.bar(10, 58, 24, 50, 3, pal::gold);
    }
}

// Coordinates follow the hands at (-31, 133) and (31, 133) in drawPerson; move those and the held
// props have to move too. none and sword fall to the default and add nothing.
void drawPropFront(const Figure& f, Prop prop) {
    switch (prop) {
        case Prop::staff:
            f.bar(36, 30, 36, 196, 5, pal::darkWood);
            f.ellipse(36, 28, 5, 5, pal::wood);
            break;
        case Prop::spear:
            f.bar(38, 8, 38, 196, 4, pal::darkWood);
            f.fill({{38, -4}, {43, 14}, {38, 22}, {33, 14}}, rgb(0xC8CCD0));
            f.ellipse(38, 24, 4, 3, rgb(0xC0392B));
            break;
        case Prop::fan:
            f.fill({{30, 128}, {18, 104}, {44, 100}}, pal::paper);
            f.edge({{30, 128}, {18, 104}, {44, 100}}, pal::ink);
            break;
        case Prop::bowl:
            f.ellipse(-30, 134, 10, 5, pal::wood);
            f.ellipse(-30, 131, 10, 2.5f, pal::darkWood);
            break;
        case Prop::hammer:
            f.bar(34, 110, 34, 150, 4, pal::darkWood);
            f.fill({{26, 102}, {44, 102}, {44, 114}, {26, 114}}, pal::darkStone);
            break;
        case Prop::basket:
            f.fill({{-44, 126}, {-18, 126}, {-22, 150}, {-40, 150}}, rgb(0xC9A86A));
            f.edge({{-44, 126}, {-18, 126}, {-22, 150}, {-40, 150}}, pal::wood);
            break;
        case Prop::rod:
            f.bar(32, 132, 48, 10, 2.5f, pal::wood);
            break;
        case Prop::axe:
            f.bar(34, 104, 34, 160, 4, pal::wood);
            f.fill({{34, 104}, {46, 98}, {46, 120}, {34, 114}}, pal::darkStone);
            break;
        case Prop::blade:
            f.bar(34, 136, 40, 84, 6, rgb(0xD0D4D8));
            f.bar(30, 138, 38, 138, 3, pal::gold);
            break;
        case Prop::beads:
            for (int i = 0; i < 9; ++i) {
                // The angle runs from 0.15 pi to 0.85 pi, where the sine is positive, so the
                // string sags: bead 4 has t = pi / 2 and hangs lowest at (0, 92).
                float t = 3.14159f * (0.15f + 0.7f * i / 8.0f);
                f.ellipse(13 * std::cos(t), 70 + 22 * std::sin(t), 2.6f, 2.6f, rgb(0x5A2E1E));
            }
            break;
        default:
            break;
    }
}

void drawHead(const Figure& f, const Role& r, Rng& rng) {
    Rgba hair = r.grey ? pal::hairGrey : pal::hairBlack;
    // Long hair goes down first so the neck and face cover its middle and it falls behind them.
    if (r.hair == Hair::long_) f.fill({{-19, 40}, {19, 40}, {21, 92}, {-21, 92}}, hair);
    f.ellipse(0, 62, 6, 6, shade(pal::skin, 0.85f));  // neck
    f.ellipse(0, 46, 17, 19, pal::skin);
    // Hair cap over the top of the head.
    if (r.hair != Hair::bald) {
        // The cap is the upper half of an ellipse slightly wider than the face (18.5 against 17).
        // Its points are converted one by one because poly takes only an initializer list.
        std::vector<Vec2> cap = arc(0, 44, 18.5f, 19, 3.14159f, 2 * 3.14159f, 20);
        std::vector<Vec2> pts;
        for (Vec2 q : cap) pts.push_back(f.p(q.x, q.y));
        f.c.fillPolygon(pts, r.hair == Hair::scarf ? rgb(r.trim) : hair);
    }
    switch (r.hair) {
        case Hair::topknot:
            f.ellipse(0, 24, 7, 6, hair);
            f.bar(-6, 26, 6, 26, 2, pal::gold);
            break;
        case Hair::bun:
            f.ellipse(-14, 30, 8, 8, hair);
            f.ellipse(14, 30, 8, 8, hair);
            f.ellipse(14, 26, 3, 3, rgb(0xE05A6A));
            break;
        case Hair::scarf:
            f.bar(-19, 42, 19, 42, 3, shade(rgb(r.trim), 0.7f));
            f.fill({{16, 40}, {26, 52}, {20, 56}}, rgb(r.trim));
            break;
        default:
            break;
    }
    // Face.
    float eyeY = 48 + rng.range(-1, 1);
    f.ellipse(-6, eyeY, 1.8f, 2.4f, pal::ink);
    f.ellipse(6, eyeY, 1.8f, 2.4f, pal::ink);
    f.bar(-10, eyeY - 5, -3, eyeY - 6, 1.6f, r.grey ? pal::hairGrey : pal::ink);
    f.bar(3, eyeY - 6, 10, eyeY - 5, 1.6f, r.grey ? pal::hairGrey : pal::ink);
    if (r.female) {
        f.ellipse(-10, 55, 3, 2, rgb(0xE89A9A, 0.7f));
        f.ellipse(10, 55, 3, 2, rgb(0xE89A9A, 0.7f));
        f.ellipse(0, 58, 2.5f, 1.5f, rgb(0xC0504A));
    } else {
        f.bar(-3, 58, 3, 58, 1.4f, shade(pal::skin, 0.6f));
    }
    if (r.beard) {
        Rgba b = r.grey ? rgb(0xE8E6E0) : pal::hairBlack;
        f.fill({{-10, 58}, {10, 58}, {4, 78}, {0, 82}, {-4, 78}}, b);
    }
    switch (r.hat) {
        case Hat::straw:
            f.fill({{-36, 34}, {0, 12}, {36, 34}}, rgb(0xD8B870));
            f.ellipse(0, 34, 36, 4, rgb(0xB8985A));
            break;
        case Hat::official:
            f.fill({{-14, 20}, {14, 20}, {16, 34}, {-16, 34}}, pal::ink);
            f.bar(-30, 28, 30, 28, 3, pal::ink);
            break;
        case Hat::crown:
            f.fill({{-7, 16}, {7, 16}, {9, 28}, {-9, 28}}, pal::gold);
            f.bar(-12, 26, 12, 22, 2, pal::gold);
            break;
        case Hat::helmet:
            f.fill({{-19, 38}, {-16, 22}, {0, 16}, {16, 22}, {19, 38}}, rgb(0x6E6A62));
            f.bar(-19, 38, 19, 38, 3, pal::gold);
            f.ellipse(0, 12, 4, 6, rgb(0xC0392B));
            break;
        case Hat::hood:
            // The last two points lie at y 34 between the sides and cut the hood open over the
            // face.
            f.fill({{-20, 44}, {-18, 24}, {0, 18}, {18, 24}, {20, 44}, {14, 34}, {-14, 34}}, rgb(r.trim));
            break;
        default:
            break;
    }
}

}  // namespace

// Paint order is depth: shadow, sword, legs, robe, sleeves, hands, head, held prop. Role, robe and
// prop are settled first, since a sword must be known before the robe goes down.
void drawPerson(Canvas& c, const TileRow& row, Rng& rng) {
    const Role& r = roleFor(row.label);
    Figure f{c, row.width / 2.0f, row.width / 100.0f, row.height / 200.0f};
    // Small per-picture changes so figures of one role still differ.
    float tint = rng.range(0.85f, 1.12f);
    // Robes of one role vary between pictures; uniforms (guards, minions) do not.
    static const std::uint32_t kRobes[] = {0x6A8FB5, 0xC76A7A, 0x7FA88A, 0xD8B05A,
                                           0x9A7AB8, 0x5E7A7A, 0xE8E4DA, 0xB8684A};
    // A std::string makes the comparisons below compare text; on the raw name pointer, == would
    // compare addresses.
    const std::string roleName = r.name;
    bool uniform = roleName == "guard" || roleName == "bandit" || roleName == "monk" || roleName == "nun";
    // For uniforms the && stops before rng.chance, so they use fewer random numbers. Others take
    // one of the eight kRobes colours with a chance of 0.6, else their own; the argument of pick
    // must match the array length. The tint applies to both, so guards still differ slightly in
    // brightness.
    Rgba robe = shade(rgb(!uniform && rng.chance(0.6f) ? kRobes[rng.pick(8)] : r.robe), tint);
    Prop prop = r.prop;
    // About half the female figures draw again from four props, and for a lady the result may be
    // the fan she already had. Keep the 4 equal to the length of choices.
    if (r.female && rng.chance(0.5f)) {
        const Prop choices[] = {Prop::none, Prop::sword, Prop::basket, Prop::fan};
        prop = choices[rng.pick(4)];
    }
    Rgba trim = rgb(r.trim);
    Rgba skinHand = pal::skin;
    float hemW = r.female ? 34 : 30;

    f.ellipse(0, 196, 34, 4, pal::shadow);
    drawPropBehind(f, prop);
    // Trousers and shoes.
    f.fill({{-14, 160}, {14, 160}, {14, 192}, {-14, 192}}, rgb(r.trousers));
    f.ellipse(-9, 194, 8, 4, pal::ink);
    f.ellipse(9, 194, 8, 4, pal::ink);
    // Robe with collar, belt and hem band.
    f.fill({{-22, 68}, {22, 68}, {hemW, 178}, {-hemW, 178}}, robe);
    f.fill({{-hemW, 178}, {hemW, 178}, {hemW - 1, 170}, {1 - hemW, 170}}, trim);
    // The belt painted next covers the lower end of this collar strip, from 108 to 112.
    f.fill({{-10, 68}, {-4, 68}, {10, 112}, {4, 112}}, trim);
    f.fill({{-23, 108}, {23, 108}, {24, 117}, {-24, 117}}, shade(trim, 0.8f));
    f.edge({{-22, 68}, {22, 68}, {hemW, 178}, {-hemW, 178}}, shade(robe, 0.55f));
    // Sleeves and hands.
    f.fill({{-22, 70}, {-36, 124}, {-24, 132}, {-14, 90}}, shade(robe, 0.9f));
    f.fill({{22, 70}, {36, 124}, {24, 132}, {14, 90}}, shade(robe, 0.9f));
    f.fill({{-36, 124}, {-24, 132}, {-22, 126}, {-34, 118}}, trim);
    f.fill({{36, 124}, {24, 132}, {22, 126}, {34, 118}}, trim);
    f.ellipse(-31, 133, 5, 5, skinHand);
    f.ellipse(31, 133, 5, 5, skinHand);
    drawHead(f, r, rng);
    // Last, so a held item covers the hand.
    drawPropFront(f, prop);
}

}  // namespace artgen
