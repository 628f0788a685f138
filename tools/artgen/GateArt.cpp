// Ways out: gates and arches, the indoor door, road markers and walls.
#include <cmath>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

// A roof slope with a darker ridge. The ridge rises 0.2h above y, so callers must leave room
// there, and the span has to be wider than 1.2h or the slanted ends would cross.
void tileCap(Canvas& c, float x0, float x1, float y, float h, Rgba col) {
    c.fillPolygon({{x0, y + h}, {x0 + h * 0.6f, y}, {x1 - h * 0.6f, y}, {x1, y + h}}, col);
    c.fillRect(x0 + h * 0.4f, y - h * 0.2f, x1 - h * 0.4f, y + h * 0.1f, shade(col, 0.6f));
}

void rockMass(Canvas& c, float x0, float x1, float top, float bottom, Rng& rng, Rgba col) {
    std::vector<Vec2> pts{{x0, bottom}};
    int n = 7;
    for (int i = 0; i <= n; ++i) {
        // The cast keeps the division from being done in integers, which would give 0 for every
        // point but the last.
        float t = static_cast<float>(i) / n;
        float x = x0 + (x1 - x0) * t;
        float bump = std::sin(t * 3.14159f);
        // The sine lifts the middle and lowers the sides: the ends reach at most 35 percent of the
        // full height, while points near the centre come close to all of it. The random factor
        // only lowers a point, so the rock never rises above top.
        pts.push_back({x, bottom - (bottom - top) * (0.35f + 0.65f * bump) * rng.range(0.85f, 1.0f)});
    }
    pts.push_back({x1, bottom});
    c.fillPolygon(pts, col);
    for (int i = 0; i < 4; ++i) {
        float x = rng.range(x0 + 6, x1 - 6), y = rng.range(top + (bottom - top) * 0.3f, bottom - 8);
        line(c, {x, y}, {x + rng.range(-10, 10), y + rng.range(6, 16)}, 2, shade(col, 0.7f));
    }
}

void paifang(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    bool stoneArch = has(row.label, "stone") || has(row.label, "mountain") || has(row.label, "tomb");
    Rgba post = stoneArch ? pal::stone : pal::lacquer;
    // Either word selects the green roof, since || binds tighter than the conditional. The next
    // line then replaces it for a palace, so only a sect without that word keeps the green.
    Rgba roofCol = has(row.label, "sect") || has(row.label, "palace") ? rgb(0x2F6A5A) : pal::roofGrey;
    if (has(row.label, "palace")) roofCol = rgb(0xC89A2E);
    for (float x : {w * 0.14f, w * 0.86f}) {
        c.fillRect(x - w * 0.04f, h * 0.22f, x + w * 0.04f, h, post);
        c.fillRect(x - w * 0.07f, h * 0.9f, x + w * 0.07f, h, pal::darkStone);
    }
    // Wide gates get a second, inner pair of posts; at 280 or less there are just the outer two.
    if (w > 280) {
        for (float x : {w * 0.36f, w * 0.64f}) c.fillRect(x - w * 0.03f, h * 0.3f, x + w * 0.03f, h, post);
    }
    c.fillRect(w * 0.06f, h * 0.26f, w * 0.94f, h * 0.34f, shade(post, 0.8f));
    c.fillRect(w * 0.1f, h * 0.4f, w * 0.9f, h * 0.45f, shade(post, 0.8f));
    // The cap is drawn after the posts, which start at 0.22h, and hides their tops. Its lower edge
    // at 0.26h meets the upper beam.
    tileCap(c, 0, w, h * 0.08f, h * 0.18f, roofCol);
    // Name plaque in the middle.
    c.fillRect(w * 0.38f, h * 0.27f, w * 0.62f, h * 0.4f, rgb(0x1E2A4A));
    outline(c, {{w * 0.38f, h * 0.27f}, {w * 0.62f, h * 0.27f}, {w * 0.62f, h * 0.4f}, {w * 0.38f, h * 0.4f}},
            2.5f, pal::gold);
    for (int i = 0; i < 2; ++i) {
        float x = w * (0.45f + 0.1f * i);
        stroke(c, {{x - 4, h * 0.3f}, {x + 3, h * 0.33f}, {x - 2, h * 0.37f}}, 4, 2, pal::gold);
    }
    (void)rng;
}

void cityGate(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba wall = has(row.label, "town") ? rgb(0x8C8478) : pal::stone;
    c.fillRect(0, h * 0.36f, w, h, wall);
    for (float y = h * 0.44f; y < h; y += h * 0.08f)
        for (float x = (static_cast<int>(y) % 2) * 14.0f; x < w; x += 28)
            line(c, {x, y}, {x + 24, y}, 1.2f, shade(wall, 0.8f));
    // The arched opening.
    float ax0 = w * 0.34f, ax1 = w * 0.66f, top = h * 0.56f;
    // The radius is half the opening's width, so the crown lies exactly at top and the curve ends
    // at ax1. At w = 300 the opening runs from 102 to 198 with a radius of 48. The arc goes left
    // to right, so the right bottom corner has to follow it first.
    std::vector<Vec2> pts =
        arc(w / 2, top + (ax1 - ax0) / 2, (ax1 - ax0) / 2, (ax1 - ax0) / 2, 3.14159f, 2 * 3.14159f, 24);
    pts.push_back({ax1, h});
    pts.push_back({ax0, h});
    c.fillPolygon(pts, rgb(0x1E1A16));
    outline(c, pts, 2, shade(wall, 0.6f));
    // Gate house on top.
    c.fillRect(w * 0.16f, h * 0.2f, w * 0.84f, h * 0.36f, pal::lacquer);
    for (int i = 0; i < 5; ++i) {
        float x = w * (0.22f + 0.14f * i);
        c.fillRect(x, h * 0.24f, x + w * 0.06f, h * 0.32f, rgb(0xE8D9B0));
    }
    // The roof ends at 0.2h, where the gate house begins, and overhangs it by 0.1w on each side.
    tileCap(c, w * 0.06f, w * 0.94f, h * 0.04f, h * 0.16f, pal::roofGrey);
    (void)rng;
}

void caveMouth(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    bool pass = has(row.label, "pass") || has(row.label, "valley");
    // The rock is the base for everything else here, so it comes first; the opening is only a
    // shape painted over it.
    rockMass(c, 0, w, h * 0.1f, h, rng, rgb(0x7A7468));
    if (pass) {
        // A pass is a pale wedge, narrow at the top, that looks like sky seen between two cliffs.
        // A cave gets a dark arch instead.
        c.fillPolygon({{w * 0.4f, h}, {w * 0.47f, h * 0.3f}, {w * 0.53f, h * 0.3f}, {w * 0.6f, h}},
                      rgb(0xC8D8E0));
    } else {
        std::vector<Vec2> pts = arc(w / 2, h * 0.62f, w * 0.2f, h * 0.32f, 3.14159f, 2 * 3.14159f, 20);
        pts.push_back({w * 0.7f, h});
        pts.push_back({w * 0.3f, h});
        c.fillPolygon(pts, rgb(0x15120F));
    }
    // Tested apart from the pass and cave choice, so the glowing dots can appear over either
    // opening.
    if (has(row.label, "secret")) {
        for (int i = 0; i < 5; ++i)
            c.fillCircle(w * (0.3f + 0.1f * i), h * 0.3f + rng.range(-6, 6), 4, rgb(0x8EE0C8, 0.8f));
    }
    c.fillEllipse(w * 0.2f, h * 0.3f, w * 0.1f, h * 0.06f, rgb(0x5A8A4A));
}

// A piece of wall with a roofed doorway in it: a house's or courtyard's gate.
void courtyardGate(Canvas& c, const TileRow& row) {
    float w = c.width(), h = c.height();
    Rgba wall = has(row.label, "garden") ? rgb(0xD8D0C0) : pal::plaster;
    c.fillRect(0, h * 0.42f, w, h, wall);
    c.fillRect(0, h * 0.9f, w, h, pal::darkStone);
    tileCap(c, 0, w, h * 0.34f, h * 0.1f, pal::roofGrey);
    if (has(row.label, "garden")) {
        // A round moon gate.
        c.fillCircle(w / 2, h * 0.68f, h * 0.28f, rgb(0x2A2018));
        // The rectangle starts at the circle's centre line and carries the opening down to the
        // ground. That is why only the upper half of the circle gets an outline below.
        c.fillRect(w / 2 - h * 0.28f, h * 0.68f, w / 2 + h * 0.28f, h, rgb(0x2A2018));
        outline(c, arc(w / 2, h * 0.68f, h * 0.28f, h * 0.28f, 3.14159f, 2 * 3.14159f, 24), 4,
                pal::darkStone);
        // The round gate is complete here, so the door leaves, second roof and windows are left
        // out.
        return;
    }
    float dw = w * 0.34f;
    // The frame is 8 wider than the door on each side and is drawn first, so its edges stay
    // visible around the two leaves.
    c.fillRect(w / 2 - dw / 2 - 8, h * 0.3f, w / 2 + dw / 2 + 8, h, pal::darkWood);
    c.fillRect(w / 2 - dw / 2, h * 0.42f, w / 2, h, pal::lacquer);
    c.fillRect(w / 2, h * 0.42f, w / 2 + dw / 2, h, pal::lacquer);
    line(c, {w / 2, h * 0.42f}, {w / 2, h}, 2, pal::darkWood);
    c.fillCircle(w / 2 - 8, h * 0.7f, 4, pal::gold);
    c.fillCircle(w / 2 + 8, h * 0.7f, 4, pal::gold);
    // A second, higher roof over the doorway alone, ending at 0.3h where the frame starts. At w =
    // 300 the door is 102 wide and this roof runs from 69 to 231.
    tileCap(c, w / 2 - dw / 2 - 30, w / 2 + dw / 2 + 30, h * 0.14f, h * 0.16f, pal::roofGrey);
    c.fillRect(w / 2 - dw * 0.3f, h * 0.31f, w / 2 + dw * 0.3f, h * 0.39f, rgb(0x1E2A4A));
    for (float x : {w * 0.15f, w * 0.85f}) lattice(c, x - w * 0.07f, h * 0.55f, x + w * 0.07f, h * 0.72f);
}

void door(Canvas& c) {
    float w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, pal::darkWood);
    c.fillRect(w * 0.06f, h * 0.06f, w * 0.94f, h, rgb(0x3A2416));
    for (int side = 0; side < 2; ++side) {
        // The leaves mirror each other around the middle and leave a slit of 0.02w, through which
        // the dark opening behind them shows.
        float x0 = side == 0 ? w * 0.09f : w * 0.51f, x1 = side == 0 ? w * 0.49f : w * 0.91f;
        c.fillRect(x0, h * 0.08f, x1, h, pal::lacquer);
        lattice(c, x0 + w * 0.05f, h * 0.14f, x1 - w * 0.05f, h * 0.48f);
        c.fillRect(x0 + w * 0.05f, h * 0.56f, x1 - w * 0.05f, h * 0.92f, shade(pal::lacquer, 0.8f));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                c.fillCircle(x0 + (x1 - x0) * (0.3f + 0.4f * j), h * (0.62f + 0.1f * i), w * 0.018f,
                             pal::gold);
    }
    // Each handle reaches 0.035w from its centre, so the pair stays clear of the slit and each
    // lies on its own leaf.
    c.fillCircle(w * 0.45f, h * 0.52f, w * 0.035f, pal::gold);
    c.fillCircle(w * 0.55f, h * 0.52f, w * 0.035f, pal::gold);
    c.fillRect(0, 0, w, h * 0.06f, shade(pal::darkWood, 0.8f));
}

void roadMarker(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    // A worn path running into the distance, with a wooden signpost.
    if (has(row.label, "trail") || has(row.label, "path")) {
        c.fillPolygon({{0, h}, {w * 0.42f, h * 0.55f}, {w * 0.58f, h * 0.55f}, {w, h}}, rgb(0xB89A6A, 0.9f));
        for (int i = 0; i < 10; ++i)
            c.fillEllipse(rng.range(w * 0.1f, w * 0.9f), rng.range(h * 0.65f, h * 0.97f), rng.range(3, 7), 3,
                          rgb(0x8C7A5A));
        Rgba side = has(row.label, "rocky") ? pal::stone : pal::leaf;
        c.fillEllipse(w * 0.1f, h * 0.8f, w * 0.14f, h * 0.2f, side);
        c.fillEllipse(w * 0.9f, h * 0.76f, w * 0.12f, h * 0.24f, shade(side, 0.8f));
        // Trails and paths end here without a signpost; all other roads get one.
        return;
    }
    c.fillPolygon({{w * 0.05f, h}, {w * 0.4f, h * 0.7f}, {w * 0.6f, h * 0.7f}, {w * 0.95f, h}},
                  rgb(0xB89A6A, 0.9f));
    for (int i = 0; i < 6; ++i)
        c.fillEllipse(rng.range(w * 0.1f, w * 0.9f), rng.range(h * 0.8f, h * 0.97f), 5, 3, rgb(0x8C7A5A));
    float px = w * 0.5f;
    c.fillRect(px - 4, h * 0.12f, px + 4, h * 0.96f, pal::darkWood);
    // Only the word west turns the upper board to the left. The lower board takes the opposite
    // direction, so every sign points both ways.
    bool left = has(row.label, "west");
    auto board = [&](float y, bool pointLeft, float len) {
        // The board overlaps the post by 6 on its blunt side and adds a tip of 12 beyond len. With
        // px = 50 and len = 36, a right-pointing board has x0 = 44, x1 = 86 and its tip at 98.
        float x0 = pointLeft ? px - len : px - 6, x1 = pointLeft ? px + 6 : px + len;
        float tip = pointLeft ? x0 - 12 : x1 + 12;
        // The tip has to stand between the upper and lower corners of its own end, because the
        // same list is used for the fill and the outline and must run around the edge in order.
        std::vector<Vec2> pts =
            pointLeft ? std::vector<Vec2>{{tip, y + 9}, {x0, y}, {x1, y}, {x1, y + 18}, {x0, y + 18}}
                      : std::vector<Vec2>{{x0, y}, {x1, y}, {tip, y + 9}, {x1, y + 18}, {x0, y + 18}};
        c.fillPolygon(pts, pal::wood);
        outline(c, pts, 1.5f, pal::darkWood);
        for (int i = 0; i < 3; ++i) {
            float x = (x0 + x1) / 2 + (i - 1) * len * 0.25f;
            line(c, {x - 3, y + 6}, {x + 3, y + 12}, 2, pal::ink);
        }
    };
    board(h * 0.18f, left, w * 0.36f);
    board(h * 0.34f, !left, w * 0.3f);
    if (has(row.label, "bridge")) {
        c.fillRect(0, h * 0.82f, w, h * 0.88f, pal::wood);
        for (float x = w * 0.05f; x < w; x += w * 0.18f)
            c.fillRect(x, h * 0.74f, x + 4, h * 0.9f, pal::darkWood);
    }
    if (has(row.label, "forest") || has(row.label, "mountain")) {
        c.fillEllipse(w * 0.16f, h * 0.86f, w * 0.14f, h * 0.07f, pal::leaf);
        c.fillEllipse(w * 0.86f, h * 0.9f, w * 0.12f, h * 0.06f, pal::darkLeaf);
    }
}

void wall(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    if (has(row.label, "bamboo")) {
        for (float x = 4; x < w - 4; x += 12) {
            float top = h * rng.range(0.18f, 0.26f);
            c.fillRect(x, top, x + 9, h, rgb(0x9AA85A));
            // Joints are counted from each pole's own random top, so they do not line up between
            // neighbouring poles.
            for (float y = top + 20; y < h; y += 26) line(c, {x, y}, {x + 9, y}, 2, rgb(0x6A7A3A));
        }
        c.fillRect(0, h * 0.4f, w, h * 0.45f, pal::wood);
        c.fillRect(0, h * 0.75f, w, h * 0.8f, pal::wood);
        // A bamboo fence returns before the tiled cap at the end, which belongs to solid walls
        // only.
        return;
    }
    Rgba body = has(row.label, "town") ? pal::plaster : pal::stone;
    c.fillRect(0, h * 0.2f, w, h, body);
    // The pattern depends on the red channel of the chosen colour, not on the label. Recolouring
    // plaster or stone in the palette across 0.8 would therefore switch between round windows and
    // stone blocks.
    if (body.r > 0.8f) {
        c.fillRect(0, h * 0.84f, w, h, pal::darkStone);
        for (float x = w * 0.12f; x < w * 0.9f; x += w * 0.26f) {
            c.fillEllipse(x + w * 0.06f, h * 0.5f, w * 0.05f, w * 0.05f, rgb(0x3A3430));
            c.fillEllipse(x + w * 0.06f, h * 0.5f, w * 0.04f, w * 0.04f, rgb(0x8AA0A8));
        }
    } else {
        for (float y = h * 0.3f; y < h; y += 18)
            for (float x = (static_cast<int>(y / 18) % 2) * 16.0f - 16; x < w; x += 32)
                outline(c, {{x, y}, {x + 32, y}, {x + 32, y + 18}, {x, y + 18}}, 1.2f, shade(body, 0.75f));
    }
    // Drawn last so that the cap, reaching down to 0.22h, covers the wall's upper edge at 0.2h.
    tileCap(c, 0, w, h * 0.06f, h * 0.16f, pal::roofGrey);
}

}  // namespace

// Kind decides first, and only the remaining kinds are sorted by label. The order of the tests
// matters when a label holds several words: a secret courtyard becomes a cave mouth and a town
// courtyard a courtyard gate. Whatever matches nothing gets the free-standing arch.
void drawGate(Canvas& c, const TileRow& row, Rng& rng) {
    if (row.kind == "door")
        door(c);
    else if (row.kind == "road")
        roadMarker(c, row, rng);
    else if (row.kind == "wall")
        wall(c, row, rng);
    else if (has(row.label, "cave") || has(row.label, "pass") || has(row.label, "secret"))
        caveMouth(c, row, rng);
    else if (has(row.label, "courtyard"))
        courtyardGate(c, row);
    else if (has(row.label, "town") || has(row.label, "city"))
        cityGate(c, row, rng);
    else
        paifang(c, row, rng);
}

}  // namespace artgen
