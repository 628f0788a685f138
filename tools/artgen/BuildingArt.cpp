// Houses, shops, halls and pagodas: plastered walls under curved tiled roofs.
#include <cmath>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

// A roof from x0 to x1 whose eaves sit at y `eave`, ridge at `ridge`; the
// corners curl upwards like a temple roof.
void roof(Canvas& c, float x0, float x1, float ridge, float eave, Rgba col) {
    // Sizes below are fractions of the roof's own width and height, so one shape serves a wide
    // hall and a narrow pagoda tier.
    float w = x1 - x0, h = eave - ridge;
    std::vector<Vec2> pts;
    // The outline runs clockwise: along the ridge, down the right curve to its raised corner,
    // along the eaves and back up the left curve. The corners end 0.3 * h above the eaves, which
    // gives the curl.
    pts.push_back({x0 + w * 0.22f, ridge});
    pts.push_back({x1 - w * 0.22f, ridge});
    std::vector<Vec2> right =
        quadCurve({x1 - w * 0.22f, ridge}, {x1 - w * 0.08f, eave - h * 0.1f}, {x1, eave - h * 0.3f});
    // The curve's first point is the ridge end already in the list, so it is skipped; the left
    // curve likewise drops its last point, which is where the outline began.
    pts.insert(pts.end(), right.begin() + 1, right.end());
    pts.push_back({x1 - w * 0.04f, eave});
    pts.push_back({x0 + w * 0.04f, eave});
    std::vector<Vec2> left =
        quadCurve({x0, eave - h * 0.3f}, {x0 + w * 0.08f, eave - h * 0.1f}, {x0 + w * 0.22f, ridge});
    pts.insert(pts.end(), left.begin(), left.end() - 1);
    c.fillPolygon(pts, col);
    // Rows of tiles and the ridge beam.
    // The rows fan out from the ridge to the eaves, staying inside the roof.
    const float mid = (x0 + x1) / 2;
    // Rows are w / 28 apart but never closer than 6 pixels, so small roofs do not turn into a
    // solid dark patch: a width of 280 gives 10, a width of 112 gives 6 rather than 4.
    for (float dx = -w * 0.27f; dx <= w * 0.27f; dx += std::max(6.0f, w / 28))
        line(c, {mid + dx, ridge + h * 0.1f}, {mid + dx * 1.5f, eave - 2}, 1.5f, shade(col, 0.7f));
    c.fillRect(x0 + w * 0.2f, ridge - h * 0.12f, x1 - w * 0.2f, ridge + h * 0.05f, shade(col, 0.6f));
    c.fillRect(x0 + w * 0.04f, eave - h * 0.08f, x1 - w * 0.04f, eave, shade(col, 0.75f));
    // Ridge ends.
    c.fillEllipse(x0 + w * 0.2f, ridge - h * 0.1f, h * 0.09f, h * 0.14f, shade(col, 0.5f));
    c.fillEllipse(x1 - w * 0.2f, ridge - h * 0.1f, h * 0.09f, h * 0.14f, shade(col, 0.5f));
}

// The frame is a larger rectangle painted first, showing 4 pixels at the sides and top. It has no
// lower edge, so the door stands directly on `bottom`.
void doorway(Canvas& c, float cx, float w, float top, float bottom, bool open) {
    c.fillRect(cx - w / 2 - 4, top - 4, cx + w / 2 + 4, bottom, pal::darkWood);
    if (open) {
        c.gradientRect(cx - w / 2, top, cx + w / 2, bottom, rgb(0x1A1410), rgb(0x3A2A20));
    } else {
        c.fillRect(cx - w / 2, top, cx + w / 2, bottom, pal::lacquer);
        line(c, {cx, top}, {cx, bottom}, 2, pal::darkWood);
        c.fillCircle(cx - 5, (top + bottom) / 2, 2.5f, pal::gold);
        c.fillCircle(cx + 5, (top + bottom) / 2, 2.5f, pal::gold);
    }
}

// The height follows from the width, and the brush marks lie between 0.1 and 0.24 of it, inside
// the board's 0.32.
void hangingSign(Canvas& c, float cx, float y, float w, Rgba board) {
    c.fillRect(cx - w / 2, y, cx + w / 2, y + w * 0.32f, board);
    outline(c, {{cx - w / 2, y}, {cx + w / 2, y}, {cx + w / 2, y + w * 0.32f}, {cx - w / 2, y + w * 0.32f}},
            3, pal::gold);
    // Brush marks standing in for the shop's name.
    for (int i = 0; i < 3; ++i) {
        float x = cx - w * 0.3f + i * w * 0.3f;
        stroke(c, {{x - 5, y + w * 0.1f}, {x + 4, y + w * 0.16f}, {x - 2, y + w * 0.24f}}, 4, 2, pal::ink);
    }
}

// (x, y) is the middle of the body; the cord starts 1.8 * r above it, so leave that much room
// under the eaves.
void lantern(Canvas& c, float x, float y, float r) {
    line(c, {x, y - r * 1.8f}, {x, y - r}, 1.5f, pal::ink);
    c.fillEllipse(x, y, r * 0.8f, r, rgb(0xD6402E));
    c.fillRect(x - r * 0.5f, y - r * 1.05f, x + r * 0.5f, y - r * 0.8f, pal::gold);
    c.fillRect(x - r * 0.5f, y + r * 0.8f, x + r * 0.5f, y + r * 1.05f, pal::gold);
}

// The first match wins, so a red tent gets the red roof, not the cloth colour. A random number is
// drawn only when no label matches, so changing a label also shifts the later picks made from the
// same rng.
Rgba roofColour(const TileRow& row, Rng& rng) {
    if (has(row.label, "temple") || has(row.label, "shrine") || has(row.label, "manor") ||
        has(row.label, "red"))
        return pal::roofRed;
    if (has(row.label, "thatch") || has(row.label, "hut") || has(row.label, "farm")) return rgb(0xB08A4A);
    if (has(row.label, "tent")) return rgb(0xC8B890);
    Rgba options[] = {pal::roofGrey, pal::roofGreen, rgb(0x3F4A5C), rgb(0x5A4E48)};
    return options[rng.pick(4)];
}

void house(Canvas& c, const TileRow& row, Rng& rng, bool shop) {
    float w = c.width(), h = c.height();
    // The walls start at 0.42 of the height and the eaves come down to 0.46, so the roof must be
    // painted after the walls and pillars to hide their tops.
    float base = h - h * 0.06f, wallTop = h * 0.42f, ridge = h * 0.08f;
    Rgba wall = has(row.label, "wooden") || has(row.label, "hut") || has(row.label, "cottage")
                    ? rgb(0xC29A6A)
                    : shade(pal::plaster, rng.range(0.92f, 1.0f));
    c.fillRect(w * 0.04f, base, w * 0.96f, h, pal::darkStone);
    c.fillRect(w * 0.08f, wallTop, w * 0.92f, base, wall);
    // Pillars.
    for (float x : {w * 0.1f, w * 0.36f, w * 0.64f, w * 0.9f})
        c.fillRect(x - w * 0.018f, wallTop, x + w * 0.018f, base, pal::lacquer);
    roof(c, 0, w, ridge, wallTop + h * 0.04f, roofColour(row, rng));
    float doorW = w * 0.2f;
    // A shop stands open; any other house has its door shut.
    doorway(c, w / 2, doorW, h * 0.6f, base, shop);
    lattice(c, w * 0.15f, h * 0.55f, w * 0.3f, h * 0.74f);
    lattice(c, w * 0.7f, h * 0.55f, w * 0.85f, h * 0.74f);
    if (shop) {
        Rgba boards[] = {rgb(0x2A2421), rgb(0x7A2A20), rgb(0x2E4A3A)};
        // The board fits between the eaves and the door: on a 200 x 200 picture it spans about 94
        // to 116, and the door frame starts at 116. A wider picture makes the board taller and
        // lowers its edge over the door.
        hangingSign(c, w / 2, h * 0.47f, w * 0.34f, boards[rng.pick(3)]);
        lantern(c, w * 0.2f, h * 0.5f, h * 0.035f);
        lantern(c, w * 0.8f, h * 0.5f, h * 0.035f);
    } else if (has(row.label, "inn")) {
        hangingSign(c, w / 2, h * 0.47f, w * 0.28f, rgb(0x6A2A20));
        lantern(c, w * 0.36f, h * 0.52f, h * 0.03f);
        lantern(c, w * 0.64f, h * 0.52f, h * 0.03f);
    }
    // Steps.
    c.fillRect(w / 2 - doorW * 0.8f, base, w / 2 + doorW * 0.8f, h, pal::stone);
}

void hall(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    float base = h * 0.9f;
    // Picked once and used for both roofs; a second call could return another colour.
    Rgba roofCol = roofColour(row, rng);
    // Stone terrace with steps.
    c.fillRect(0, base, w, h, pal::stone);
    c.fillRect(w * 0.35f, base, w * 0.65f, h, shade(pal::stone, 1.15f));
    // Two lines divide the steps in three: with a height of 300 the terrace starts at 270 and they
    // fall at 280 and 290.
    for (float y = base + (h - base) / 3; y < h; y += (h - base) / 3)
        line(c, {w * 0.35f, y}, {w * 0.65f, y}, 1.5f, pal::darkStone);
    c.fillRect(w * 0.08f, h * 0.5f, w * 0.92f, base, rgb(0xB03A2E));
    for (int i = 0; i <= 6; ++i) {
        float x = w * (0.1f + 0.8f * i / 6);
        c.fillRect(x - w * 0.016f, h * 0.5f, x + w * 0.016f, base, rgb(0x7A2018));
    }
    for (int i = 0; i < 6; ++i) {
        // Seven pillars bound six bays. Each bay is inset 0.02 of the width from the pillar
        // centres, just more than a pillar's half width of 0.016. Bays 2 and 3 meet at the middle
        // pillar and hold the doors.
        float x0 = w * (0.1f + 0.8f * i / 6) + w * 0.02f, x1 = w * (0.1f + 0.8f * (i + 1) / 6) - w * 0.02f;
        if (i == 2 || i == 3)
            doorway(c, (x0 + x1) / 2, x1 - x0, h * 0.6f, base, has(row.label, "cave"));
        else
            lattice(c, x0, h * 0.58f, x1, h * 0.78f);
    }
    roof(c, 0, w, h * 0.3f, h * 0.52f, roofCol);
    // The upper roof's eaves rest on the lower one's ridge at 0.3 of the height; the band and the
    // sign follow because they lie over it.
    roof(c, w * 0.2f, w * 0.8f, h * 0.06f, h * 0.3f, roofCol);
    c.fillRect(w * 0.25f, h * 0.26f, w * 0.75f, h * 0.3f, rgb(0x7A2018));
    hangingSign(c, w / 2, h * 0.18f, w * 0.22f, rgb(0x1E2A4A));
}

void pagoda(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba roofCol = roofColour(row, rng);
    int tiers = has(row.label, "watch") ? 3 : 5;
    // The tiers share 0.86 of the height whatever their number, so the top ridge lies at 0.08 with
    // three or five.
    float tierH = h * 0.86f / tiers;
    c.fillRect(w * 0.2f, h * 0.94f, w * 0.8f, h, pal::stone);
    for (int i = 0; i < tiers; ++i) {
        float shrink = 0.08f * i;
        float bottom = h * 0.94f - tierH * i;
        // Walls narrow from 0.56 of the width to 0.048 on the fifth tier. A sixth would put x0 at
        // 0.54 and x1 at 0.46, so five is the limit for this slope.
        float x0 = w * (0.22f + shrink * 0.8f), x1 = w * (0.78f - shrink * 0.8f);
        c.fillRect(x0, bottom - tierH * 0.7f, x1, bottom, i == 0 ? rgb(0xB03A2E) : pal::plaster);
        float cx = w / 2, ww = (x1 - x0) * 0.22f;
        if (i == 0)
            doorway(c, cx, ww, bottom - tierH * 0.55f, bottom, true);
        else
            lattice(c, cx - ww / 2, bottom - tierH * 0.55f, cx + ww / 2, bottom - tierH * 0.2f);
        // Each ridge is the next tier's floor, and the eaves overlap the wall's top by 0.08 of a
        // tier. Building from the ground up keeps that order.
        roof(c, x0 - w * 0.14f, x1 + w * 0.14f, bottom - tierH, bottom - tierH * 0.62f, roofCol);
    }
    float top = h * 0.94f - tierH * tiers;
    // The spire starts inside the top roof so that it looks fixed to it, and its tip is held at
    // least 2 pixels from the upper edge.
    line(c, {w / 2, top + tierH * 0.3f}, {w / 2, std::max(2.0f, top - tierH * 0.1f)}, w * 0.03f, pal::gold);
}

void tent(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba cloth = roofColour(row, rng);
    // The three triangles go from large to small, cloth, fold and opening, each covering the
    // middle of the one before.
    c.fillPolygon({{w * 0.5f, h * 0.1f}, {w * 0.98f, h}, {w * 0.02f, h}}, cloth);
    c.fillPolygon({{w * 0.5f, h * 0.1f}, {w * 0.62f, h}, {w * 0.38f, h}}, shade(cloth, 0.6f));
    c.fillPolygon({{w * 0.5f, h * 0.45f}, {w * 0.58f, h}, {w * 0.42f, h}}, rgb(0x2A2018));
    line(c, {w * 0.5f, h * 0.1f}, {w * 0.5f, 0}, 3, pal::darkWood);
    c.fillPolygon({{w * 0.5f, 0}, {w * 0.66f, h * 0.04f}, {w * 0.5f, h * 0.08f}}, rgb(0xC0392B));
}

}  // namespace

// The kind is tested before the label, so a hall or tower labelled as a tent keeps its own shape,
// while a shop with that label is drawn as a tent. An unknown kind becomes a plain house.
void drawBuilding(Canvas& c, const TileRow& row, Rng& rng) {
    if (row.kind == "hall")
        hall(c, row, rng);
    else if (row.kind == "tower")
        pagoda(c, row, rng);
    else if (has(row.label, "tent"))
        tent(c, row, rng);
    else
        house(c, row, rng, row.kind == "shop");
}

}  // namespace artgen
