// The parts of a player figure, each painted into its region of the atlas.
// The figure faces left; the map mirrors it when it walks right.
#include "FigureArt.h"

#include <initializer_list>
#include <vector>

#include "Palette.h"
#include "Shapes.h"

namespace artgen {

// The order matters: the painters below pick a region by its index, 0 for the head to 7 for the
// weapon, while the skeleton's parts refer to it by name. Regions lie side by side without overlap
// and end at x = 550, y = 310, inside the 560 x 320 atlas. Pivots count from the bottom but the
// brush counts from the top, so the head's 0.1 of 100 is local y = 90, the centre of the neck in
// paintFace.
const FigureRegion kFigureRegions[8] = {
    {"head", 0, 0, 90, 100, 0.5f, 0.1f},      {"torso", 90, 0, 110, 160, 0.5f, 0.06f},
    {"skirt", 200, 0, 120, 100, 0.5f, 0.95f}, {"upperarm", 320, 0, 34, 84, 0.5f, 0.88f},
    {"forearm", 354, 0, 32, 86, 0.5f, 0.9f},  {"thigh", 386, 0, 44, 100, 0.5f, 0.92f},
    {"shin", 430, 0, 60, 100, 0.6f, 0.83f},   {"weapon", 490, 0, 60, 310, 0.5f, 0.8f},
};

namespace {

const Rgba kSteel = rgb(0xC8CED4);
const Rgba kBoot = rgb(0x2A2624);

// Drawing inside one region, in its own pixels (origin top left, y down).
struct RegionBrush {
    // The brush only borrows the canvas, which must outlive it. It shifts points by the region's
    // corner and does not clip to the region, so a shape wider than its region would land in the
    // neighbouring part: x = 95 in the head is x = 5 in the torso.
    Canvas& c;
    float ox, oy;
    Vec2 p(float x, float y) const { return {ox + x, oy + y}; }
    void fill(std::initializer_list<Vec2> pts, Rgba col) const {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(p(q.x, q.y));
        c.fillPolygon(out, col);
    }
    void edge(std::initializer_list<Vec2> pts, Rgba col, float width = 1.6f) const {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(p(q.x, q.y));
        outline(c, out, width, col);
    }
    void ellipse(float x, float y, float rx, float ry, Rgba col) const {
        c.fillEllipse(ox + x, oy + y, rx, ry, col);
    }
    void bar(float x0, float y0, float x1, float y1, float w, Rgba col) const {
        line(c, p(x0, y0), p(x1, y1), w, col);
    }
    void box(float x0, float y0, float x1, float y1, float r, Rgba col) const {
        roundedRect(c, ox + x0, oy + y0, ox + x1, oy + y1, r, col);
    }
};

// The index is not checked; it must be 0 to 7.
RegionBrush brushAt(Canvas& c, int region) {
    return RegionBrush{c, static_cast<float>(kFigureRegions[region].x),
                       static_cast<float>(kFigureRegions[region].y)};
}

void paintHair(const RegionBrush& f, const FigureLook& look) {
    const Rgba hair = pal::hairBlack;
    // Hair is painted in two passes around the back of the head: this switch draws what lies
    // behind it, the second one what sits on top. Bald returns early, so the black mass that the
    // other styles share is not painted over the scalp.
    switch (look.hair) {
        case FigureHair::bald:
            f.ellipse(44, 46, 26, 28, pal::skin);
            // Three marks on the scalp, at x = 38, 46 and 54.
            for (int i = 0; i < 3; ++i) f.ellipse(38 + 8.0f * i, 28, 1.6f, 1.6f, shade(pal::skin, 0.7f));
            return;
        case FigureHair::long_:
            f.fill({{50, 30}, {72, 34}, {80, 96}, {56, 92}}, hair);
            break;
        case FigureHair::bun:
            f.ellipse(70, 34, 12, 12, hair);
            f.bar(60, 26, 84, 40, 2.4f, pal::gold);
            break;
        default:
            break;
    }
    f.ellipse(48, 46, 27, 29, hair);  // the back of the head
    switch (look.hair) {
        case FigureHair::topknot:
            f.ellipse(50, 14, 9, 8, hair);
            f.bar(42, 18, 58, 18, 3, pal::gold);
            break;
        case FigureHair::headband:
            f.bar(18, 36, 72, 32, 6, rgb(look.trim));
            f.fill({{70, 30}, {88, 44}, {84, 52}, {68, 38}}, rgb(look.trim));
            break;
        case FigureHair::cap:
            f.fill({{22, 30}, {72, 30}, {68, 8}, {26, 8}}, pal::ink);
            f.bar(60, 14, 86, 22, 4, pal::ink);
            break;
        case FigureHair::crown:
            f.ellipse(50, 16, 10, 8, hair);
            f.fill({{38, 18}, {62, 18}, {58, 4}, {42, 4}}, pal::gold);
            f.bar(30, 12, 72, 12, 2, pal::ink);
            break;
        default:
            break;
    }
}

void paintFace(const RegionBrush& f, const FigureLook& look) {
    f.ellipse(46, 90, 11, 12, shade(pal::skin, 0.85f));  // neck
    f.ellipse(40, 58, 22, 26, pal::skin);
    f.fill({{18, 56}, {12, 64}, {19, 66}}, pal::skin);  // the nose, toward the way he faces
    f.ellipse(58, 58, 5, 7, shade(pal::skin, 0.88f));   // ear
    // Fringe over the brow.
    if (look.hair != FigureHair::bald) f.ellipse(42, 36, 24, 11, pal::hairBlack);
    // The eye and brow come after the fringe, which reaches down to y = 47 and would otherwise
    // cover part of the brow.
    f.ellipse(28, 55, 2.4f, 3, pal::ink);
    f.bar(22, 47, 33, 46, 2, pal::ink);
    if (look.female) {
        f.ellipse(30, 66, 4, 2.5f, rgb(0xE89A9A, 0.7f));
        f.ellipse(22, 74, 3, 1.8f, rgb(0xC0504A));
    } else {
        f.bar(19, 74, 26, 74, 1.6f, shade(pal::skin, 0.6f));
    }
    if (look.beard) f.fill({{20, 76}, {40, 78}, {34, 96}, {26, 94}}, pal::hairBlack);
}

void paintHead(Canvas& c, const FigureLook& look) {
    const RegionBrush f = brushAt(c, 0);
    // The hair has to come first: its large ellipse overlaps most of the face and would hide it if
    // painted later.
    paintHair(f, look);
    paintFace(f, look);
}

void paintTorso(Canvas& c, const FigureLook& look) {
    const RegionBrush f = brushAt(c, 1);
    const Rgba robe = rgb(look.robe), trim = rgb(look.trim);
    f.ellipse(55, 16, 12, 10, shade(pal::skin, 0.85f));
    f.fill({{14, 24}, {96, 24}, {86, 152}, {24, 152}}, robe);
    f.fill({{70, 24}, {96, 24}, {86, 152}, {74, 152}}, shade(robe, 0.85f));  // the far side in shade
    f.ellipse(22, 32, 14, 12, robe);
    f.ellipse(88, 32, 12, 12, shade(robe, 0.85f));
    // The crossed collar of a robe closed left over right.
    f.bar(38, 22, 66, 92, 7, trim);
    // This bar stops at (58, 70), where the first one has reached about x = 57, so the two collar
    // edges meet there; below that only the first goes on.
    f.bar(72, 22, 58, 70, 6, shade(trim, 0.8f));
    f.box(20, 124, 90, 148, 5, rgb(look.sash));
    f.fill({{26, 140}, {14, 160}, {24, 160}, {34, 144}}, rgb(look.sash));
    // The outline repeats the robe's corners and comes last, because the fills above would cover
    // the inner half of the line.
    f.edge({{14, 24}, {96, 24}, {86, 152}, {24, 152}}, shade(robe, 0.55f));
}

void paintSkirt(Canvas& c, const FigureLook& look) {
    const RegionBrush f = brushAt(c, 2);
    const Rgba robe = rgb(look.robe), trim = rgb(look.trim);
    f.fill({{26, 0}, {94, 0}, {112, 96}, {8, 96}}, robe);
    f.fill({{64, 0}, {94, 0}, {112, 96}, {70, 96}}, shade(robe, 0.85f));
    f.fill({{8, 86}, {112, 86}, {112, 96}, {8, 96}}, trim);
    // The front opening, where the stride shows through.
    f.bar(40, 10, 34, 96, 2, shade(robe, 0.55f));
    f.edge({{26, 0}, {94, 0}, {112, 96}, {8, 96}}, shade(robe, 0.55f));
}

void paintArms(Canvas& c, const FigureLook& look) {
    const Rgba robe = rgb(look.robe), trim = rgb(look.trim);
    // The front and back arms of the skeleton share these two regions, so a change here shows on
    // both arms. The same holds for the thigh and shin in paintLegs.
    const RegionBrush upper = brushAt(c, 3);
    upper.fill({{4, 2}, {30, 2}, {33, 84}, {1, 84}}, robe);
    upper.edge({{4, 2}, {30, 2}, {33, 84}, {1, 84}}, shade(robe, 0.55f));
    const RegionBrush fore = brushAt(c, 4);
    fore.fill({{3, 0}, {29, 0}, {31, 54}, {1, 54}}, robe);
    // The cuff overlaps the last pixels of the sleeve, which ends at y = 54, and hides its lower
    // edge.
    fore.box(1, 48, 31, 60, 3, trim);
    fore.ellipse(16, 72, 11, 12, pal::skin);
    fore.ellipse(10, 70, 5, 7, shade(pal::skin, 0.88f));  // the thumb over the grip
}

void paintLegs(Canvas& c, const FigureLook& look) {
    const Rgba trousers = rgb(look.trousers);
    const RegionBrush thigh = brushAt(c, 5);
    thigh.box(6, 0, 38, 100, 10, trousers);
    thigh.bar(30, 6, 30, 94, 2, shade(trousers, 0.7f));
    const RegionBrush shin = brushAt(c, 6);
    // The leg's middle is x = (22 + 50) / 2 = 36, which is the shin's pivot of 0.6 * 60. The
    // region is wider on the left to hold the toe, so the pivot is off centre; move the two
    // together.
    shin.box(22, 0, 50, 66, 9, trousers);
    shin.box(20, 56, 52, 92, 6, kBoot);
    shin.box(4, 80, 40, 100, 8, kBoot);  // the toe points the way he faces
    // This band lies on the boot, whose top is at y = 56, so it must follow the boot's boxes.
    shin.bar(20, 62, 52, 62, 3, rgb(look.trim));
}

// Both swords share grip, guard and tassel and hang point down. The grip runs from y = 30 to 70
// and so holds the weapon's pivot, which is 0.8 * 310 = 248 up from the bottom, or y = 62. A new
// weapon needs its grip at that height to sit in the hand.
void paintSword(const RegionBrush& f, bool broad) {
    f.bar(30, 30, 30, 70, 7, pal::darkWood);
    f.ellipse(30, 28, 5, 5, pal::gold);
    f.box(16, 68, 44, 76, 3, pal::gold);
    if (broad) {
        f.fill({{24, 76}, {38, 76}, {46, 240}, {30, 292}, {22, 240}}, kSteel);
        f.bar(40, 80, 44, 236, 2, shade(kSteel, 0.75f));
    } else {
        f.fill({{26, 76}, {34, 76}, {34, 292}, {30, 306}, {26, 292}}, kSteel);
        f.bar(30, 80, 30, 290, 1.4f, shade(kSteel, 0.75f));
    }
    f.fill({{30, 24}, {24, 4}, {36, 4}}, rgb(0xC0392B));  // tassel
}

void paintWeapon(Canvas& c, const FigureLook& look) {
    const RegionBrush f = brushAt(c, 7);
    switch (look.weapon) {
        case FigureWeapon::sword:
            paintSword(f, false);
            break;
        case FigureWeapon::blade:
            paintSword(f, true);
            break;
        case FigureWeapon::staff:
            f.bar(30, 2, 30, 308, 9, pal::wood);
            // The bands are 8 long and one pixel wider than the staff, so they stand out on both
            // sides.
            for (float y : {10.0f, 120.0f, 298.0f}) f.bar(30, y, 30, y + 8, 10, pal::bronze);
            break;
        case FigureWeapon::spear:
            f.bar(30, 2, 30, 270, 7, pal::darkWood);
            f.fill({{30, 310}, {22, 282}, {30, 262}, {38, 282}}, kSteel);
            // The tuft is painted after the spearhead to cover the joint between head and shaft.
            f.ellipse(30, 262, 9, 6, rgb(0xC0392B));
            break;
        case FigureWeapon::fan:
            f.fill({{24, 58}, {36, 58}, {44, 160}, {16, 160}}, pal::ink);
            for (float x : {20.0f, 30.0f, 40.0f}) f.bar(30, 62, x, 158, 1.6f, pal::gold);
            break;
        // The region stays transparent. The skeleton still lists a weapon part for this look,
        // which then shows nothing.
        case FigureWeapon::fists:
            break;
    }
}

}  // namespace

// The parts have separate regions, so the order of these calls is free; the order inside each
// painter is not. Painting blends over what is there, so each look needs a blank canvas, or the
// previous figure shows through wherever the new one leaves gaps.
void paintFigure(Canvas& c, const FigureLook& look) {
    paintHead(c, look);
    paintTorso(c, look);
    paintSkirt(c, look);
    paintArms(c, look);
    paintLegs(c, look);
    paintWeapon(c, look);
}

}  // namespace artgen
