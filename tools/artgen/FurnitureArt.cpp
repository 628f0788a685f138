// Things inside rooms: tables, chairs, beds, shelves, cabinets, screens,
// stoves and potted plants.
#include <cmath>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

// A filled rectangle with a darker edge, the building block for nearly all the furniture here.
// Nothing is erased later, so each box covers whatever was drawn before it, and the order of calls
// is the layering.
void box(Canvas& c, float x0, float y0, float x1, float y1, Rgba col) {
    c.fillRect(x0, y0, x1, y1, col);
    outline(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 2, shade(col, 0.55f));
}

// Y grows downward and h is the floor. The top board starts at 0.1h, which keeps the strip above
// it free for the objects placed on the table.
void table(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba top = has(row.label, "counter") ? pal::darkWood : pal::wood;
    c.fillEllipse(w / 2, h - 2, w * 0.48f, 3, pal::shadow);
    box(c, 0, h * 0.1f, w, h * 0.24f, top);
    // Legs are a fixed 10 units wide, so the right one starts 10 short of 0.94w. At w = 100 they
    // span 6 to 16 and 84 to 94.
    for (float x : {w * 0.06f, w * 0.94f - 10}) box(c, x, h * 0.24f, x + 10, h, shade(top, 0.8f));
    // The counter front spans the same width and height as the legs and is drawn after them, so it
    // covers them.
    if (has(row.label, "counter")) box(c, w * 0.06f, h * 0.24f, w * 0.94f, h, shade(top, 1.15f));
    // Something standing on the table.
    if (has(row.label, "tea")) {
        c.fillEllipse(w * 0.35f, h * 0.04f, w * 0.07f, h * 0.07f, rgb(0xE8E4DA));
        c.fillEllipse(w * 0.55f, h * 0.07f, w * 0.03f, h * 0.04f, rgb(0xE8E4DA));
        c.fillEllipse(w * 0.65f, h * 0.07f, w * 0.03f, h * 0.04f, rgb(0xE8E4DA));
    } else if (has(row.label, "chess")) {
        // Eight pieces, alternately light and dark, run from 0.25w to 0.74w.
        for (int i = 0; i < 8; ++i)
            c.fillCircle(w * (0.25f + 0.07f * i), h * 0.08f, 4, rgb(i % 2 ? 0x222222 : 0xF2F2F2));
    } else if (has(row.label, "desk")) {
        c.fillRect(w * 0.3f, h * 0.04f, w * 0.5f, h * 0.1f, pal::paper);
        line(c, {w * 0.62f, h * 0.1f}, {w * 0.68f, -2}, 2, pal::ink);
    } else {
        // The only branch of table that draws from rng. A new draw in another branch would shift
        // the random sequence for whatever uses the same rng afterwards.
        c.fillEllipse(w * 0.5f, h * 0.06f, w * 0.08f, h * 0.05f, rgb(rng.chance(0.5f) ? 0x6A8AA8 : 0xC8A04A));
    }
}

void chair(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    // A bench returns early, so it never gets the back, arms or chair legs below.
    if (has(row.label, "bench")) {
        box(c, 0, h * 0.55f, w, h * 0.66f, pal::wood);
        for (float x : {w * 0.1f, w * 0.8f}) box(c, x, h * 0.66f, x + w * 0.1f, h, pal::darkWood);
        return;
    }
    box(c, w * 0.12f, 0, w * 0.88f, h * 0.5f, pal::darkWood);
    box(c, w * 0.24f, h * 0.08f, w * 0.76f, h * 0.42f, pal::wood);
    box(c, 0, h * 0.5f, w, h * 0.6f, pal::wood);
    // The back leaves strips of 0.12w free on both sides. The arms fill them from 0.3h down to the
    // seat at 0.5h.
    if (has(row.label, "arm")) {
        box(c, 0, h * 0.3f, w * 0.12f, h * 0.5f, pal::darkWood);
        box(c, w * 0.88f, h * 0.3f, w, h * 0.5f, pal::darkWood);
    }
    for (float x : {w * 0.04f, w * 0.84f}) box(c, x, h * 0.6f, x + w * 0.12f, h, pal::darkWood);
}

void bed(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    bool stone = has(row.label, "stone");
    Rgba frame = stone ? pal::stone : pal::darkWood;
    // Canopy parts come first so that the bed frame and mattress, drawn afterwards, stand in front
    // of the posts and curtains.
    if (has(row.label, "canopy")) {
        for (float x : {w * 0.02f, w * 0.98f - 8}) box(c, x, 0, x + 8, h, frame);
        box(c, 0, 0, w, h * 0.08f, pal::lacquer);
        c.fillPolygon({{w * 0.02f, h * 0.08f}, {w * 0.2f, h * 0.08f}, {w * 0.06f, h * 0.55f}},
                      rgb(0xE8B0B8, 0.9f));
        c.fillPolygon({{w * 0.98f, h * 0.08f}, {w * 0.8f, h * 0.08f}, {w * 0.94f, h * 0.55f}},
                      rgb(0xE8B0B8, 0.9f));
    }
    box(c, 0, h * 0.55f, w, h * 0.9f, frame);
    // The mattress reaches down to 0.6h while the frame starts at 0.55h. Drawn second, it overlaps
    // the frame's upper edge and seems to lie on it.
    box(c, w * 0.04f, h * 0.45f, w * 0.96f, h * 0.6f, stone ? rgb(0xC8C0B0) : rgb(0x6A8AB0));
    c.fillEllipse(w * 0.14f, h * 0.46f, w * 0.1f, h * 0.05f, pal::paper);
    // 0.0f is needed because a braced list in a range-for must hold one type; a plain 0 beside the
    // float w - 12 would not compile.
    for (float x : {0.0f, w - 12}) box(c, x, h * 0.9f, x + 12, h, shade(frame, 0.8f));
}

void shelf(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    box(c, 0, 0, w, h, pal::darkWood);
    // The row count is tied to the fractions below. Each row takes 0.2h of recess plus 0.04h of
    // board, so four rows starting at 0.04h end exactly at h. Another count needs new fractions.
    int rows = 4;
    for (int r = 0; r < rows; ++r) {
        float y0 = h * (0.04f + 0.24f * r), y1 = y0 + h * 0.2f;
        c.fillRect(w * 0.05f, y0, w * 0.95f, y1, rgb(0x3A2416));
        // The step is missing from the loop header because each item has its own random width; x
        // moves on by that width plus 2 at the end of the body.
        for (float x = w * 0.08f; x < w * 0.9f;) {
            // This draw is made for jars as well, before they draw a wider width of their own.
            // Moving it into the other branches would change the random sequence and so the look
            // of every jar shelf.
            float iw = rng.range(8, 16);
            if (has(row.label, "jar") || has(row.label, "wine") || has(row.label, "medicine")) {
                iw = rng.range(14, 22);
                Rgba jar = has(row.label, "wine")       ? rgb(0x8A5A3A)
                           : has(row.label, "medicine") ? rgb(0xD8CFA0)
                                                        : rgb(0x5A7A8A);
                // The centre sits one vertical radius above y1, so the jar rests on the board. For
                // iw = 20 the body reaches 24 above the board, and the lid below covers 20 to 26,
                // overlapping its top.
                c.fillEllipse(x + iw / 2, y1 - iw * 0.6f, iw / 2, iw * 0.6f,
                              shade(jar, rng.range(0.8f, 1.1f)));
                c.fillRect(x + iw * 0.3f, y1 - iw * 1.3f, x + iw * 0.7f, y1 - iw * 1.0f, pal::lacquer);
            } else if (has(row.label, "scroll")) {
                c.fillEllipse(x + iw / 2, y1 - 6, iw / 2, 6, pal::paper);
            } else {
                Rgba book[] = {rgb(0x3E5A7A), rgb(0x7A2A20), rgb(0xC8A860), rgb(0x3E6A4A)};
                // The number given to pick has to match the length of the book array. Books stand
                // on y1 and only their tops vary, by 2 to 10 below the top of the recess.
                c.fillRect(x, y0 + rng.range(2, 10), x + iw - 2, y1, book[rng.pick(4)]);
            }
            x += iw + 2;
        }
        // Drawn after the row's items and across the full width, so the board runs over the side
        // frame.
        c.fillRect(0, y1, w, y1 + h * 0.04f, pal::wood);
    }
}

void cabinet(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    Rgba body = has(row.label, "counter") ? pal::wood : pal::lacquer;
    if (has(row.label, "counter")) {
        box(c, 0, h * 0.35f, w, h, body);
        // The counter top overhangs the picture by 2 on each side, which puts its side edges
        // outside the visible area.
        box(c, -2, h * 0.3f, w + 2, h * 0.38f, pal::darkWood);
        c.fillRect(w * 0.2f, h * 0.18f, w * 0.36f, h * 0.3f, pal::gold);  // the abacus
        for (float y : {h * 0.21f, h * 0.25f}) line(c, {w * 0.2f, y}, {w * 0.36f, y}, 1.5f, pal::ink);
        return;
    }
    box(c, 0, 0, w, h * 0.92f, body);
    int drawers = has(row.label, "drawer") ? 4 : 2;
    for (int i = 0; i < drawers; ++i) {
        // 0.85f * i is evaluated first, which keeps the division in floating point. With four
        // drawers and h = 200, the first spans 10 to 48.5 and the next starts at 52.5, leaving a
        // gap of 4.
        float y0 = h * (0.05f + 0.85f * i / drawers), y1 = h * (0.05f + 0.85f * (i + 1) / drawers) - 4;
        // A count of 2 means a pair of full-height doors side by side, not two drawers. The first
        // pass draws both and leaves the loop, so y0 and y1 play no part.
        if (drawers == 2) {
            box(c, w * 0.06f, h * 0.05f, w * 0.48f, h * 0.88f, shade(body, 0.85f));
            box(c, w * 0.52f, h * 0.05f, w * 0.94f, h * 0.88f, shade(body, 0.85f));
            c.fillCircle(w * 0.44f, h * 0.45f, 4, pal::gold);
            c.fillCircle(w * 0.56f, h * 0.45f, 4, pal::gold);
            break;
        }
        box(c, w * 0.06f, y0, w * 0.94f, y1, shade(body, 0.85f));
        c.fillCircle(w / 2, (y0 + y1) / 2, 3.5f, pal::gold);
    }
    if (has(row.label, "dresser")) c.fillEllipse(w / 2, h * 0.02f, w * 0.2f, h * 0.02f, rgb(0xC8D8E0));
    for (float x : {w * 0.04f, w * 0.86f}) box(c, x, h * 0.92f, x + w * 0.1f, h, pal::darkWood);
}

void screen(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    int panels = 4;
    Rgba frame = has(row.label, "bamboo") ? rgb(0x9AA85A) : pal::darkWood;
    for (int i = 0; i < panels; ++i) {
        float x0 = w * i / panels, x1 = w * (i + 1) / panels;
        box(c, x0, 0, x1, h * 0.94f, frame);
        c.fillRect(x0 + 6, 6, x1 - 6, h * 0.88f, has(row.label, "silk") ? rgb(0xF2E2C8) : pal::paper);
        if (has(row.label, "bamboo"))
            for (float y = 14; y < h * 0.86f; y += 10) line(c, {x0 + 6, y}, {x1 - 6, y}, 1.5f, rgb(0xB8C078));
        box(c, x0 + 4, h * 0.94f, x0 + 14, h, frame);
    }
    // Painted after all panels are finished, so the picture runs on across the frames between
    // them.
    if (!has(row.label, "bamboo")) {
        // Ink mountains painted across the panels.
        std::vector<Vec2> hills{{6, h * 0.8f}};
        // Even points lie near 0.45h and odd ones near 0.7h, each moved by up to 10, which gives
        // alternating peaks and dips. The base points before and after the loop close the shape at
        // 0.8h.
        for (int i = 0; i <= 8; ++i)
            hills.push_back({6 + (w - 12) * i / 8, h * (0.45f + 0.25f * (i % 2)) + rng.range(-10, 10)});
        hills.push_back({w - 6, h * 0.8f});
        c.fillPolygon(hills, rgb(0x5A6A6A, 0.55f));
        if (has(row.label, "painted")) c.fillCircle(w * 0.75f, h * 0.25f, h * 0.08f, rgb(0xC0392B, 0.85f));
        for (int i = 0; i < 5; ++i)
            c.fillCircle(rng.range(w * 0.1f, w * 0.9f), rng.range(h * 0.2f, h * 0.4f), 3, rgb(0xE8607A));
    }
}

void stove(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    bool forge = has(row.label, "forge");
    Rgba brick = forge ? rgb(0x6E4A3A) : rgb(0xB07A5A);
    box(c, 0, h * 0.3f, w, h, brick);
    for (float y = h * 0.4f; y < h; y += 14) line(c, {0, y}, {w, y}, 1.2f, shade(brick, 0.7f));
    // With y downward, the angles from pi to 2 pi trace the upper half from left to right, ending
    // at 0.7w. The right bottom corner must therefore be added before the left one, or the polygon
    // would cross itself.
    std::vector<Vec2> mouth = arc(w / 2, h * 0.75f, w * 0.2f, h * 0.16f, 3.14159f, 2 * 3.14159f, 12);
    mouth.push_back({w * 0.7f, h});
    mouth.push_back({w * 0.3f, h});
    c.fillPolygon(mouth, rgb(0x1E1410));
    c.fillEllipse(w / 2, h * 0.94f, w * 0.14f, h * 0.06f, rgb(0xF28C28));
    c.fillEllipse(w / 2, h * 0.95f, w * 0.08f, h * 0.03f, rgb(0xFAE05A));
    if (forge) {
        box(c, w * 0.6f, h * 0.12f, w * 0.9f, h * 0.3f, pal::darkStone);  // the anvil
    } else {
        c.fillEllipse(w * 0.5f, h * 0.22f, w * 0.3f, h * 0.1f, pal::ink);
        c.fillEllipse(w * 0.5f, h * 0.16f, w * 0.2f, h * 0.05f, rgb(0x3A3A3A));
    }
}

void plant(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    // The pot is drawn before any plant, so stems and trunks that end at 0.68h overlap its rim and
    // seem to grow out of it.
    c.fillPolygon({{w * 0.2f, h * 0.7f}, {w * 0.8f, h * 0.7f}, {w * 0.7f, h}, {w * 0.3f, h}}, rgb(0x3E6A8A));
    c.fillRect(w * 0.16f, h * 0.66f, w * 0.84f, h * 0.72f, rgb(0x2E4A6A));
    if (has(row.label, "bamboo")) {
        for (int i = 0; i < 4; ++i) {
            float x = w * (0.3f + 0.13f * i);
            c.fillRect(x - 3, h * rng.range(0.0f, 0.2f), x + 3, h * 0.68f, rgb(0x7AA84A));
            c.fillPolygon({{x, h * 0.25f}, {x + w * 0.25f, h * 0.2f}, {x + w * 0.2f, h * 0.28f}}, pal::leaf);
        }
        return;
    }
    if (has(row.label, "bonsai") || has(row.label, "pine")) {
        stroke(c, {{w * 0.5f, h * 0.68f}, {w * 0.35f, h * 0.45f}, {w * 0.6f, h * 0.3f}}, w * 0.1f, w * 0.04f,
               pal::darkWood);
        for (int i = 0; i < 5; ++i)
            c.fillEllipse(w * rng.range(0.25f, 0.75f), h * rng.range(0.15f, 0.4f), w * 0.18f, h * 0.07f,
                          pal::darkLeaf);
        return;
    }
    for (int i = 0; i < 7; ++i) {
        float tipX = w * (0.1f + 0.8f * i / 6), tipY = h * rng.range(0.02f, 0.3f);
        // The control point moves only a fifth of the way towards the tip, so a leaf rises steeply
        // first and then bends outwards. At w = 100 the first leaf has its tip at x = 10 and its
        // control point at x = 42.
        stroke(c, quadCurve({w / 2, h * 0.68f}, {w / 2 + (tipX - w / 2) * 0.2f, h * 0.3f}, {tipX, tipY}, 10),
               5, 1.5f, pal::leaf);
    }
    // Blossoms take their random heights after the leaves have taken theirs, so from the same rng
    // state an orchid has the same leaves as a plain plant.
    if (has(row.label, "orchid"))
        for (int i = 0; i < 4; ++i)
            c.fillCircle(w * (0.3f + 0.13f * i), h * rng.range(0.15f, 0.3f), 5, rgb(0xD8A0E0));
}

}  // namespace

// Picks the painter by exact kind, and the painter then picks its variant from words in the label.
// An unknown or misspelt kind is drawn as a plant rather than reported, so a new kind needs its
// own branch before the final else.
void drawFurniture(Canvas& c, const TileRow& row, Rng& rng) {
    const std::string& k = row.kind;
    if (k == "table")
        table(c, row, rng);
    else if (k == "chair")
        chair(c, row, rng);
    else if (k == "bed")
        bed(c, row, rng);
    else if (k == "shelf")
        shelf(c, row, rng);
    else if (k == "cabinet")
        cabinet(c, row, rng);
    else if (k == "screen")
        screen(c, row, rng);
    else if (k == "stove")
        stove(c, row, rng);
    else
        plant(c, row, rng);
}

}  // namespace artgen
