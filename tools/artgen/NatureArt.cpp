// Trees, pines, bamboo, bushes and rocks.
#include <cmath>

#include "Palette.h"
#include "Shapes.h"
#include "TileArt.h"

namespace artgen {

namespace {

// Tests run top down and the first hit wins, so a label with both "blossom" and "maple" gets the
// blossom green. broadTree tests the blossom words again to add petals; change both lists
// together.
Rgba foliage(const TileRow& row) {
    if (has(row.label, "plum") || has(row.label, "peach") || has(row.label, "blossom")) return rgb(0x6A8A4A);
    if (has(row.label, "maple")) return rgb(0xC2502E);
    if (has(row.label, "sacred")) return rgb(0x3E8A6A);
    if (has(row.label, "willow")) return rgb(0x7AA84A);
    return pal::leaf;
}

// Canvas y grows downward, so bottom is the larger value. The stem narrows from 1.2 w at the foot
// to 0.7 w at the top, and two root triangles widen the foot to 1.8 w.
void trunk(Canvas& c, float cx, float bottom, float top, float w, Rgba col) {
    c.fillPolygon(
        {{cx - w * 0.6f, bottom}, {cx - w * 0.35f, top}, {cx + w * 0.35f, top}, {cx + w * 0.6f, bottom}},
        col);
    c.fillPolygon({{cx - w * 0.9f, bottom}, {cx - w * 0.3f, bottom - w}, {cx, bottom}}, col);
    c.fillPolygon({{cx + w * 0.9f, bottom}, {cx + w * 0.3f, bottom - w}, {cx, bottom}}, col);
}

// Paints back to front: shadow, trunk, branches, then the crown over them. drawNature also sends
// the kinds it does not name here.
void broadTree(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    c.fillEllipse(w / 2, h - 3, w * 0.3f, 4, pal::shadow);
    bool bare = has(row.label, "dead");
    trunk(c, w / 2, h, h * 0.35f, w * 0.08f, pal::darkWood);
    // Branches.
    for (int i = 0; i < 4; ++i) {
        float y = h * (0.4f + 0.08f * i);
        float dir = i % 2 ? 1.0f : -1.0f;
        stroke(
            c,
            {{w / 2, y}, {w / 2 + dir * w * 0.18f, y - h * 0.08f}, {w / 2 + dir * w * 0.3f, y - h * 0.16f}},
            w * 0.035f, w * 0.01f, pal::darkWood);
    }
    // A dead tree stops before the first random draw, so it leaves rng untouched.
    if (bare) return;
    Rgba leaves = foliage(row);
    bool willow = has(row.label, "willow");
    for (int i = 0; i < 14; ++i) {
        float a = rng.range(0, 6.283f), r = rng.unit();
        float x = w / 2 + std::cos(a) * r * w * 0.3f, y = h * 0.32f + std::sin(a) * r * h * 0.17f;
        float rad = w * rng.range(0.14f, 0.21f);
        // The darker, larger disc sits slightly lower; the lighter one on top is shifted left,
        // which leaves a shaded rim at the lower right of each puff.
        c.fillCircle(x, y + rad * 0.15f, rad, shade(leaves, 0.7f));
        c.fillCircle(x - rad * 0.1f, y, rad * 0.92f, shade(leaves, rng.range(0.9f, 1.1f)));
    }
    if (willow) {
        for (float x = w * 0.14f; x < w * 0.86f; x += w * 0.06f)
            stroke(c, quadCurve({x, h * 0.3f}, {x + 6, h * 0.5f}, {x - 4, h * 0.7f}, 8), 3, 1.5f,
                   shade(leaves, 1.1f));
    }
    if (has(row.label, "plum") || has(row.label, "peach") || has(row.label, "blossom")) {
        for (int i = 0; i < 60; ++i)
            c.fillCircle(rng.range(w * 0.15f, w * 0.85f), rng.range(h * 0.1f, h * 0.5f),
                         rng.range(2.5f, 4.5f), rgb(rng.chance(0.5f) ? 0xF4A6C0 : 0xFAD4E0));
    }
}

void pine(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    bool snow = has(row.label, "snow");
    c.fillEllipse(w / 2, h - 3, w * 0.3f, 4, pal::shadow);
    trunk(c, w / 2, h, h * 0.1f, w * 0.07f, rgb(0x6A4028));
    int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        // Tiers go from the top down, so each one overlaps the foot of the tier above. Their y
        // runs from 0.1 h to 0.7 h; the lowest skirt ends at 0.84 h and leaves the trunk showing
        // below.
        float y = h * (0.1f + 0.15f * i);
        float spread = w * (0.2f + 0.06f * i) * rng.range(0.9f, 1.1f);
        float off = (i % 2 ? 1 : -1) * w * 0.04f;
        // Points 0 to 2 are the left end, tip and right end; the highlight and the snow reuse them
        // by index, so keep this order.
        std::vector<Vec2> pts{{w / 2 + off - spread, y + h * 0.1f},
                              {w / 2 + off, y - h * 0.04f},
                              {w / 2 + off + spread, y + h * 0.1f},
                              {w / 2 + off + spread * 0.6f, y + h * 0.14f},
                              {w / 2 + off - spread * 0.6f, y + h * 0.14f}};
        c.fillPolygon(pts, pal::darkLeaf);
        c.fillPolygon({pts[0], pts[1], pts[2], {w / 2 + off, y + h * 0.06f}}, shade(pal::darkLeaf, 1.2f));
        // Snow closes at y + 0.02 h where the highlight closes at y + 0.06 h, so it is a thinner
        // cap and a strip of highlight stays visible under it.
        if (snow) c.fillPolygon({pts[0], pts[1], pts[2], {w / 2 + off, y + h * 0.02f}}, rgb(0xF4F8FA));
    }
}

void bamboo(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba stalk = has(row.label, "dark") ? rgb(0x3E6A3A) : rgb(0x7AA84A);
    for (int i = 0; i < 7; ++i) {
        float x = w * (0.1f + 0.8f * i / 6) + rng.range(-4, 4);
        float top = h * rng.range(0.0f, 0.2f), sw = w * 0.035f;
        c.fillRect(x - sw, top, x + sw, h, shade(stalk, rng.range(0.85f, 1.1f)));
        for (float y = top + 30; y < h; y += rng.range(28, 40))
            line(c, {x - sw, y}, {x + sw, y}, 2.5f, shade(stalk, 0.6f));
        for (int k = 0; k < 3; ++k) {
            float y = top + rng.range(10, h * 0.6f), dir = rng.chance(0.5f) ? 1.0f : -1.0f;
            c.fillPolygon({{x, y}, {x + dir * w * 0.16f, y - 6}, {x + dir * w * 0.2f, y + 2}}, pal::leaf);
        }
    }
}

void bush(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba col = has(row.label, "thorn") ? rgb(0x5A6A3A) : pal::leaf;
    c.fillEllipse(w / 2, h - 3, w * 0.45f, 4, pal::shadow);
    for (int i = 0; i < 9; ++i) {
        float x = rng.range(w * 0.22f, w * 0.78f), y = rng.range(h * 0.4f, h * 0.75f),
              r = rng.range(0.18f, 0.28f) * w;
        // The radius comes from the width, so a low, wide canvas needs the cap: at 100 by 40, an r
        // of 18 to 28 is cut to 16.
        c.fillCircle(x, y, std::min(r, h * 0.4f), shade(col, rng.range(0.75f, 1.15f)));
    }
    if (has(row.label, "flower"))
        for (int i = 0; i < 18; ++i)
            c.fillCircle(rng.range(w * 0.15f, w * 0.85f), rng.range(h * 0.25f, h * 0.8f), 3.5f,
                         rgb(i % 2 ? 0xF2D24A : 0xE8607A));
}

void rock(Canvas& c, const TileRow& row, Rng& rng) {
    float w = c.width(), h = c.height();
    Rgba col = pal::stone;
    // Here a later match overrides an earlier one, the reverse of foliage: a mossy cave rock takes
    // the mossy colour.
    if (has(row.label, "ice")) col = rgb(0xB8D4E4);
    if (has(row.label, "cave")) col = rgb(0x5E5850);
    if (has(row.label, "mossy")) col = rgb(0x8A9078);
    c.fillEllipse(w / 2, h - 3, w * 0.45f, 4, pal::shadow);
    int pieces = has(row.label, "pile") ? 3 : 1;
    for (int p = 0; p < pieces; ++p) {
        // In a pile the pieces start at 0.02, 0.32 and 0.62 w and are 0.4 w wide, so neighbours
        // overlap by 0.1 w; the middle one rises highest.
        float x0 = pieces == 1 ? w * 0.04f : w * (0.02f + 0.3f * p),
              x1 = pieces == 1 ? w * 0.96f : x0 + w * 0.4f;
        float top = pieces == 1 ? h * 0.06f : h * (p == 1 ? 0.08f : 0.4f);
        bool tall = has(row.label, "standing");
        // Layout of pts: 0 is the bottom left corner, 1 to n + 1 the upper rim, and the last the
        // bottom right corner. The facets below rely on these indices.
        std::vector<Vec2> pts{{x0, h}};
        int n = 6;
        for (int i = 0; i <= n; ++i) {
            float t = static_cast<float>(i) / n;
            // Lift is the share of full height: a standing stone goes from 0.7 at the sides to 1.0
            // in the middle, others from 0.2 to 1.0 along a sine. With h 100, top 6, lift 1 and a
            // jitter of 0.9, the rim point lies at y 15.4.
            float lift = tall ? 1.0f - std::abs(t - 0.5f) * 0.6f : std::sin(t * 3.14159f) * 0.8f + 0.2f;
            pts.push_back({x0 + (x1 - x0) * t, h - (h - top) * lift * rng.range(0.85f, 1.0f)});
        }
        pts.push_back({x1, h});
        c.fillPolygon(pts, col);
        // Light facet on the upper left, shade on the right.
        c.fillPolygon({pts[1], pts[2], pts[3], {(x0 + x1) / 2, (top + h) / 2}}, shade(col, 1.2f));
        c.fillPolygon({pts[n - 1], pts[n], pts[n + 1], {x1 - (x1 - x0) * 0.2f, h}}, shade(col, 0.75f));
        outline(c, pts, 2, shade(col, 0.55f));
        for (int i = 0; i < 3; ++i) {
            float x = rng.range(x0 + (x1 - x0) * 0.2f, x1 - (x1 - x0) * 0.2f),
                  y = rng.range((top + h) / 2, h - 6);
            line(c, {x, y}, {x + rng.range(-8, 8), y + rng.range(4, 10)}, 1.5f, shade(col, 0.6f));
        }
        if (has(row.label, "mossy"))
            c.fillEllipse((x0 + x1) / 2, top + 8, (x1 - x0) * 0.3f, 6, rgb(0x5A8A3A));
        if (has(row.label, "ice"))
            c.fillEllipse((x0 + x1) / 2, top + 6, (x1 - x0) * 0.3f, 4, rgb(0xFFFFFF, 0.8f));
    }
}

}  // namespace

void drawNature(Canvas& c, const TileRow& row, Rng& rng) {
    if (row.kind == "pine")
        pine(c, row, rng);
    else if (row.kind == "bamboo")
        bamboo(c, row, rng);
    else if (row.kind == "bush")
        bush(c, row, rng);
    else if (row.kind == "rock")
        rock(c, row, rng);
    else
        broadTree(c, row, rng);
}

}  // namespace artgen
