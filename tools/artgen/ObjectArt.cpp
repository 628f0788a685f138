// Things on the map that can be touched: boards, tablets, wells, lanterns,
// weapon racks, incense burners and chests.
#include <cmath>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

void board(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    for (float x : {w * 0.12f, w * 0.88f}) c.fillRect(x - 4, h * 0.12f, x + 4, h, pal::darkWood);
    c.fillRect(w * 0.06f, h * 0.2f, w * 0.94f, h * 0.66f, pal::wood);
    outline(c, {{w * 0.06f, h * 0.2f}, {w * 0.94f, h * 0.2f}, {w * 0.94f, h * 0.66f}, {w * 0.06f, h * 0.66f}},
            3, pal::darkWood);
    c.fillPolygon({{0, h * 0.2f}, {w * 0.12f, h * 0.08f}, {w * 0.88f, h * 0.08f}, {w, h * 0.2f}},
                  pal::roofGrey);
    // The conditional binds looser than ||, so either word gives two wide notes instead of three.
    int notes = has(row.label, "wanted") || has(row.label, "bounty") ? 2 : 3;
    for (int i = 0; i < notes; ++i) {
        // Splits the middle 0.78 w into equal slots with a gap: at w 100 and three notes, x0 is
        // 14, 40 and 66 and each note is 20 wide.
        float x0 = w * (0.12f + 0.78f * i / notes) + 2, x1 = x0 + w * 0.78f / notes - 6;
        float y0 = h * 0.25f + rng.range(0, 6), y1 = h * 0.6f - rng.range(0, 6);
        c.fillRect(x0, y0, x1, y1, pal::paper);
        for (float y = y0 + 8; y < y1 - 4; y += 8) line(c, {x0 + 4, y}, {x1 - 4, y}, 1.2f, pal::ink);
        if (has(row.label, "wanted") || has(row.label, "bounty"))
            c.fillCircle((x0 + x1) / 2, y0 + (y1 - y0) * 0.35f, (x1 - x0) * 0.2f, pal::lacquer);
        c.fillCircle((x0 + x1) / 2, y0 + 2, 2, pal::lacquer);
    }
}

void stele(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba col = has(row.label, "grave") ? pal::darkStone : pal::stone;
    c.fillRect(w * 0.02f, h * 0.86f, w * 0.98f, h, pal::darkStone);
    // Angles from pi to 2 pi give the upper half, since y grows downward, running left to right.
    // The two corners that follow must go right then left, or the outline would cross itself.
    std::vector<Vec2> pts = arc(w / 2, h * 0.16f, w * 0.38f, h * 0.12f, 3.14159f, 2 * 3.14159f, 16);
    pts.push_back({w * 0.88f, h * 0.86f});
    pts.push_back({w * 0.12f, h * 0.86f});
    c.fillPolygon(pts, col);
    outline(c, pts, 2, shade(col, 0.6f));
    for (int col_i = 0; col_i < 2; ++col_i)
        for (float y = h * 0.24f; y < h * 0.78f; y += 12) {
            float x = w * (0.4f + 0.2f * col_i);
            line(c, {x - 4, y}, {x + 3, y + rng.range(3, 6)}, 2, shade(col, 0.5f));
        }
    if (has(row.label, "sword")) {
        line(c, {w / 2, h * 0.0f + 4}, {w / 2, h * 0.5f}, 5, rgb(0xC8CCD0));
        line(c, {w * 0.36f, h * 0.12f}, {w * 0.64f, h * 0.12f}, 5, pal::gold);
    }
}

// One kind covers three pictures. The vat and the spring return early, so a label with both words
// draws the vat.
void well(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    if (has(row.label, "vat")) {
        c.fillEllipse(w / 2, h * 0.62f, w * 0.42f, h * 0.36f, rgb(0x6A4A3A));
        c.fillEllipse(w / 2, h * 0.3f, w * 0.34f, h * 0.06f, rgb(0x4A3428));
        c.fillEllipse(w / 2, h * 0.3f, w * 0.28f, h * 0.04f, rgb(0x5A9AC8));
        line(c, {w * 0.1f, h * 0.55f}, {w * 0.9f, h * 0.55f}, 3, pal::darkWood);
        c.fillEllipse(w * 0.85f, h * 0.9f, w * 0.12f, h * 0.08f, pal::wood);
        return;
    }
    // A pond is the spring picture with reeds added at the left.
    bool spring = has(row.label, "spring") || has(row.label, "pond");
    if (spring) {
        for (int i = 0; i < 6; ++i)
            c.fillEllipse(w * (0.1f + 0.16f * i), h * 0.86f + rng.range(-4, 4), w * 0.12f, h * 0.1f,
                          pal::stone);
        c.fillEllipse(w / 2, h * 0.84f, w * 0.34f, h * 0.08f, rgb(0x5A9AC8));
        c.fillEllipse(w / 2, h * 0.82f, w * 0.2f, h * 0.03f, rgb(0xC8E8F8));
        if (has(row.label, "pond"))
            for (int i = 0; i < 7; ++i) {
                float x = w * (0.08f + 0.05f * i);
                line(c, {x, h * 0.86f}, {x + rng.range(-4, 4), h * rng.range(0.3f, 0.55f)}, 2.5f, pal::leaf);
            }
        return;
    }
    c.fillRect(w * 0.14f, h * 0.6f, w * 0.86f, h, pal::stone);
    for (float y = h * 0.68f; y < h; y += h * 0.1f)
        line(c, {w * 0.14f, y}, {w * 0.86f, y}, 1.5f, pal::darkStone);
    c.fillEllipse(w / 2, h * 0.6f, w * 0.36f, h * 0.05f, pal::darkStone);
    c.fillEllipse(w / 2, h * 0.6f, w * 0.28f, h * 0.03f, rgb(0x1E2A30));
    // The posts come after the stonework so they stand in front of its rim; the roof that follows
    // hides their tops.
    for (float x : {w * 0.18f, w * 0.82f}) c.fillRect(x - 4, h * 0.14f, x + 4, h * 0.62f, pal::darkWood);
    c.fillPolygon({{0, h * 0.18f}, {w / 2, 0}, {w, h * 0.18f}, {w * 0.9f, h * 0.22f}, {w * 0.1f, h * 0.22f}},
                  pal::roofGrey);
    line(c, {w * 0.18f, h * 0.3f}, {w * 0.82f, h * 0.3f}, 5, pal::wood);
    // Rope and bucket hang from the crossbeam; the bucket ends at 0.53 h, just above the rim,
    // which starts at 0.55 h.
    line(c, {w / 2, h * 0.3f}, {w / 2, h * 0.45f}, 1.5f, pal::ink);
    c.fillRect(w * 0.44f, h * 0.45f, w * 0.56f, h * 0.53f, pal::wood);
}

// The generator is unnamed because nothing here is random: the same label and size give the same
// lantern. "stone" is tested before "torch", and both return before the red lantern below.
void lanternPost(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    if (has(row.label, "stone")) {
        c.fillRect(w * 0.2f, h * 0.9f, w * 0.8f, h, pal::darkStone);
        c.fillRect(w * 0.4f, h * 0.5f, w * 0.6f, h * 0.9f, pal::stone);
        c.fillRect(w * 0.15f, h * 0.22f, w * 0.85f, h * 0.5f, pal::stone);
        c.fillRect(w * 0.3f, h * 0.28f, w * 0.7f, h * 0.44f, rgb(0xF2C45A));
        c.fillPolygon({{0, h * 0.22f}, {w / 2, h * 0.05f}, {w, h * 0.22f}}, pal::darkStone);
        return;
    }
    if (has(row.label, "torch")) {
        c.fillRect(w * 0.45f, h * 0.25f, w * 0.55f, h, pal::darkWood);
        c.fillPolygon(
            {{w * 0.3f, h * 0.25f}, {w * 0.7f, h * 0.25f}, {w * 0.6f, h * 0.32f}, {w * 0.4f, h * 0.32f}},
            pal::darkStone);
        // Outer flame first: the smaller yellow core lies wholly inside it and would vanish if
        // drawn before.
        c.fillEllipse(w / 2, h * 0.16f, w * 0.22f, h * 0.1f, rgb(0xF28C28));
        c.fillEllipse(w / 2, h * 0.18f, w * 0.12f, h * 0.06f, rgb(0xFAE05A));
        return;
    }
    bool hanging = has(row.label, "hanging");
    if (!hanging) {
        c.fillRect(w * 0.46f, h * 0.1f, w * 0.54f, h, pal::darkWood);
        line(c, {w * 0.5f, h * 0.12f}, {w * 0.88f, h * 0.12f}, 5, pal::darkWood);
    }
    // A hanging lantern sits in the centre and is about twice the size; on a post it moves to 0.8
    // w, where its half width of 0.153 w still fits inside the canvas.
    float lx = hanging ? w / 2 : w * 0.8f, ly = hanging ? h * 0.5f : h * 0.32f,
          r = hanging ? w * 0.38f : w * 0.18f;
    line(c, {lx, hanging ? 0.0f : h * 0.12f}, {lx, ly - r}, 1.5f, pal::ink);
    c.fillEllipse(lx, ly, r * 0.85f, r, rgb(0xD6402E));
    c.fillEllipse(lx - r * 0.25f, ly - r * 0.2f, r * 0.25f, r * 0.45f, rgb(0xF2805A));
    c.fillRect(lx - r * 0.5f, ly - r * 1.05f, lx + r * 0.5f, ly - r * 0.85f, pal::gold);
    c.fillRect(lx - r * 0.5f, ly + r * 0.85f, lx + r * 0.5f, ly + r * 1.05f, pal::gold);
    line(c, {lx, ly + r * 1.05f}, {lx, ly + r * 1.5f}, 2, pal::gold);
}

// Each special label draws its own stand and returns, tested in the order rope, broom, fishing,
// training; what is left becomes a weapon rack. No branch draws from rng, so it leaves the
// generator unchanged for whoever uses it next.
void rack(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    if (has(row.label, "rope")) {
        c.fillRect(w * 0.44f, h * 0.05f, w * 0.56f, h, pal::wood);
        // Four rings 0.04 h apart, each 0.16 h tall, overlap enough to look like a coil. The loose
        // end below starts at 0.8 w, the right edge of the rings.
        for (int i = 0; i < 4; ++i)
            outline(c, arc(w / 2, h * (0.5f + 0.04f * i), w * 0.3f, h * 0.08f, 0, 6.283f, 24), 4,
                    rgb(0xC8A868));
        stroke(c, quadCurve({w * 0.8f, h * 0.56f}, {w * 0.9f, h * 0.8f}, {w * 0.7f, h * 0.98f}, 12), 4, 4,
               rgb(0xC8A868));
        return;
    }
    if (has(row.label, "broom")) {
        c.fillRect(w * 0.04f, h * 0.2f, w * 0.96f, h * 0.26f, pal::darkWood);
        for (int i = 0; i < 3; ++i) {
            float x = w * (0.22f + 0.28f * i);
            line(c, {x, h * 0.1f}, {x + w * 0.04f, h * 0.7f}, 4, pal::wood);
            // The head is centred on x + 0.04 w, the lower end of the leaning handle, and starts
            // at 0.66 h so it covers that end at 0.7 h.
            c.fillPolygon({{x - w * 0.06f, h},
                           {x + w * 0.01f, h * 0.66f},
                           {x + w * 0.07f, h * 0.66f},
                           {x + w * 0.14f, h}},
                          rgb(0xD8B870));
        }
        c.fillEllipse(w * 0.85f, h * 0.9f, w * 0.12f, h * 0.1f, pal::wood);  // the bucket
        return;
    }
    if (has(row.label, "fishing")) {
        c.fillRect(w * 0.1f, h * 0.9f, w * 0.9f, h, pal::darkWood);
        for (int i = 0; i < 3; ++i) {
            // Rods lean right by 0.25 w, which is also their spacing, so the tip of one is above
            // the foot of the next.
            float x = w * (0.25f + 0.25f * i);
            line(c, {x, h * 0.95f}, {x + w * 0.25f, h * 0.05f}, 3, pal::wood);
            line(c, {x + w * 0.25f, h * 0.05f}, {x + w * 0.3f, h * 0.6f}, 1, pal::ink);
        }
        c.fillEllipse(w * 0.2f, h * 0.86f, w * 0.16f, h * 0.1f, rgb(0xC9A86A));  // the creel
        return;
    }
    if (has(row.label, "training")) {
        c.fillRect(w * 0.42f, h * 0.05f, w * 0.58f, h, pal::wood);
        for (float y : {h * 0.25f, h * 0.5f}) c.fillRect(w * 0.1f, y, w * 0.9f, y + h * 0.05f, pal::darkWood);
        c.fillRect(w * 0.2f, h * 0.92f, w * 0.8f, h, pal::darkStone);
        return;
    }
    for (float x : {w * 0.08f, w * 0.92f}) c.fillRect(x - 4, h * 0.1f, x + 4, h, pal::darkWood);
    c.fillRect(w * 0.04f, h * 0.16f, w * 0.96f, h * 0.22f, pal::wood);
    c.fillRect(w * 0.04f, h * 0.8f, w * 0.96f, h * 0.86f, pal::wood);
    int n = 5;
    bool spears = has(row.label, "spear");
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 spreads the weapons evenly with one at each end: 0.18, 0.34, 0.50,
        // 0.66 and 0.82 w.
        float x = w * (0.18f + 0.64f * i / (n - 1));
        // A spear label gives five spears and a sword label five swords; with neither, slots 1 and
        // 3 hold spears and 0, 2 and 4 swords. If both words are present, spears win.
        if (spears || (!has(row.label, "sword") && i % 2)) {
            line(c, {x, h * 0.04f}, {x, h * 0.96f}, 3.5f, pal::darkWood);
            c.fillPolygon({{x, 0}, {x + 5, h * 0.08f}, {x, h * 0.12f}, {x - 5, h * 0.08f}}, rgb(0xC8CCD0));
            c.fillEllipse(x, h * 0.13f, 4, 3, pal::lacquer);
        } else {
            line(c, {x, h * 0.12f}, {x, h * 0.7f}, 5, rgb(0xD0D4D8));
            line(c, {x - 8, h * 0.7f}, {x + 8, h * 0.7f}, 4, pal::gold);
            line(c, {x, h * 0.7f}, {x, h * 0.84f}, 4, pal::darkWood);
        }
    }
    (void)rng;
}

void altar(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    if (has(row.label, "shrine") || has(row.label, "sacred") || has(row.label, "buddha") ||
        has(row.label, "ancestor")) {
        c.fillRect(w * 0.06f, h * 0.5f, w * 0.94f, h, pal::lacquer);
        c.fillRect(0, h * 0.46f, w, h * 0.54f, pal::darkWood);
        // Panel and disc swap tones for "sacred", so the disc stands out in both cases: pale on
        // gold, or gold on dark wood.
        c.fillRect(w * 0.3f, h * 0.08f, w * 0.7f, h * 0.46f,
                   has(row.label, "sacred") ? pal::gold : pal::darkWood);
        c.fillCircle(w / 2, h * 0.24f, w * 0.1f, has(row.label, "sacred") ? rgb(0xFFF2B0) : pal::gold);
        for (float x : {w * 0.2f, w * 0.8f}) {
            c.fillRect(x - 3, h * 0.3f, x + 3, h * 0.46f, rgb(0xE8D8B0));
            c.fillEllipse(x, h * 0.27f, 3, 5, rgb(0xF2A030));
        }
        return;
    }
    // Bronze incense burner on three legs with rising smoke.
    c.fillEllipse(w / 2, h - 3, w * 0.4f, 4, pal::shadow);
    // Legs start at 0.72 h, inside the bowl that ends at 0.78 h, and are painted first so the bowl
    // hides the join.
    for (float x : {w * 0.28f, w * 0.5f, w * 0.72f})
        c.fillRect(x - 5, h * 0.72f, x + 5, h, shade(pal::bronze, 0.7f));
    c.fillEllipse(w / 2, h * 0.62f, w * 0.38f, h * 0.16f, pal::bronze);
    c.fillRect(w * 0.14f, h * 0.44f, w * 0.86f, h * 0.52f, shade(pal::bronze, 1.2f));
    for (float x : {w * 0.2f, w * 0.8f})
        outline(c, {{x - 6, h * 0.44f}, {x - 6, h * 0.34f}, {x + 6, h * 0.34f}, {x + 6, h * 0.44f}}, 3,
                pal::bronze);
    for (int i = 0; i < 3; ++i) {
        float x = w * (0.4f + 0.1f * i);
        line(c, {x, h * 0.44f}, {x, h * 0.3f}, 2, rgb(0xC0504A));
        // Smoke climbs 0.022 h per step and ends at 0.036 h, just inside the canvas. Adding i to
        // the sine shifts each plume by one radian, so the three do not run in parallel.
        std::vector<Vec2> smoke;
        for (int k = 0; k <= 12; ++k)
            smoke.push_back({x + std::sin(k * 0.8f + i) * 5, h * 0.3f - k * h * 0.022f});
        stroke(c, smoke, 2.5f, 1, rgb(0xD8D8D8));
    }
    (void)rng;
}

void woodPile(Canvas& c, const TileRow& row) {
    float w = c.width(), h = c.height();
    if (has(row.label, "chopping")) {
        c.fillRect(w * 0.22f, h * 0.45f, w * 0.78f, h, pal::wood);
        c.fillEllipse(w / 2, h * 0.45f, w * 0.28f, h * 0.08f, rgb(0xD8B080));
        outline(c, arc(w / 2, h * 0.45f, w * 0.16f, h * 0.04f, 0, 6.283f, 20), 1.5f, pal::wood);
        line(c, {w * 0.5f, h * 0.42f}, {w * 0.78f, h * 0.05f}, 4, pal::darkWood);
        c.fillPolygon(
            {{w * 0.4f, h * 0.48f}, {w * 0.52f, h * 0.3f}, {w * 0.6f, h * 0.36f}, {w * 0.5f, h * 0.5f}},
            pal::darkStone);
        return;
    }
    float r = h * 0.16f;
    // Each row up starts r further right and stops r earlier, so logs rest in the gaps below. At
    // 200 by 100, r is 16 and the rows hold 5, 4 and 3 logs. On a narrow canvas an upper row can
    // be empty: at 100 by 100 the counts are 2, 1 and 0.
    for (int row_i = 0; row_i < 3; ++row_i)
        for (float x = w * 0.1f + r + row_i * r; x < w * 0.9f - r * 0.5f - row_i * r; x += r * 2) {
            // A rise of 1.8 r, less than a full diameter, lets the rows nest.
            float y = h - r - row_i * r * 1.8f;
            c.fillCircle(x, y, r, pal::wood);
            c.fillCircle(x, y, r * 0.7f, rgb(0xD8B080));
            c.fillCircle(x, y, r * 0.2f, pal::wood);
        }
}

// Also the picture for kinds that drawObject does not name. Wood piles branch off first and take
// none of the chest parts.
void chest(Canvas& c, const TileRow& row, Rng&) {
    float w = c.width(), h = c.height();
    if (has(row.label, "chopping") || has(row.label, "wood pile")) {
        woodPile(c, row);
        return;
    }
    Rgba body = has(row.label, "iron") ? rgb(0x5A6068) : has(row.label, "crate") ? rgb(0xB08A5A) : pal::wood;
    c.fillEllipse(w / 2, h - 2, w * 0.5f, 3, pal::shadow);
    c.fillRect(w * 0.04f, h * 0.38f, w * 0.96f, h * 0.98f, body);
    // The arc springs from 0.04 w and 0.96 w at 0.38 h, the top corners of the body, so lid and
    // body meet without a gap. A crate replaces the curve with a flat box on the same corners.
    std::vector<Vec2> lid = arc(w / 2, h * 0.38f, w * 0.46f, h * 0.3f, 3.14159f, 2 * 3.14159f, 16);
    if (has(row.label, "crate"))
        lid = {{w * 0.04f, h * 0.38f}, {w * 0.04f, h * 0.1f}, {w * 0.96f, h * 0.1f}, {w * 0.96f, h * 0.38f}};
    c.fillPolygon(lid, shade(body, 1.15f));
    Rgba band = has(row.label, "treasure") || has(row.label, "money") ? pal::gold : pal::darkStone;
    for (float x : {w * 0.2f, w * 0.8f}) c.fillRect(x - 4, h * 0.1f, x + 4, h * 0.98f, band);
    // Covers the seam at 0.38 h, so it has to follow both lid and body.
    c.fillRect(w * 0.04f, h * 0.36f, w * 0.96f, h * 0.42f, band);
    c.fillRect(w * 0.44f, h * 0.4f, w * 0.56f, h * 0.56f, pal::gold);
    outline(c,
            {{w * 0.04f, h * 0.38f}, {w * 0.96f, h * 0.38f}, {w * 0.96f, h * 0.98f}, {w * 0.04f, h * 0.98f}},
            2, shade(body, 0.5f));
}

}  // namespace

void drawObject(Canvas& c, const TileRow& row, Rng& rng) {
    if (row.kind == "sign")
        board(c, row, rng);
    else if (row.kind == "stele")
        stele(c, row, rng);
    else if (row.kind == "well")
        well(c, row, rng);
    else if (row.kind == "lantern")
        lanternPost(c, row, rng);
    else if (row.kind == "rack")
        rack(c, row, rng);
    else if (row.kind == "altar")
        altar(c, row, rng);
    else
        chest(c, row, rng);
}

}  // namespace artgen
