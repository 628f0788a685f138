// "bg/N.png": 1280 x 720 backdrops. Two copies stand side by side on the map,
// so every feature repeats with a period that divides 1280 and the left and
// right edges meet seamlessly. Row 450 (y 270 from the bottom) is the ground
// line the map's pictures stand on.
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Pi.h"
#include "Png.h"
#include "Rng.h"
#include "Shapes.h"

namespace artgen {

namespace {

// The spacings used below, such as 40, 80, 128 and 320 pixels, all divide 1280. A new width means
// checking each of them again, or the seam between two copies will show.
constexpr int kW = 1280, kH = 720;
// Scenery is painted from row 0 down to here and the floor from here to row 720, so the drawing
// functions share this row as their common edge.
constexpr float kGround = 450;

enum class Place { outdoor, indoor, cave };
// Paving, tiles and boards get ruled joints in floor(); the other five share its random scatter,
// drawn as blades for grass and as flat specks for the rest.
enum class Ground { paving, dirt, grass, snow, sand, boards, tiles, rock };
// Which value has an effect depends on the place: outdoor() ignores the indoor ones, indoor()
// ignores the outdoor ones, and cave() reads none, drawing its stalactites regardless.
enum class Extra {
    none,
    mountains,
    river,
    forest,
    city,
    lake,
    bamboo,
    pillars,
    scrolls,
    lattice,
    stalactites
};

// The far and near colours change role with the place and the extra. Outdoors they tint the two
// ridges, and a city also takes its wall from far and its roofs from near. In a cave far colours
// the stalactites and near the rock ridge.
struct Backdrop {
    Place place;
    std::uint32_t top, bottom;  // sky or wall
    std::uint32_t far, near;    // hills (outdoor) or trim (indoor)
    Ground ground;
    std::uint32_t groundColour;
    Extra extra;
};

// One row per background number; see MapFactory::backGrounds for the maps that use each.
const Backdrop kBackdrops[25] = {
    {Place::outdoor, 0x8EC3E6, 0xDCEEF5, 0xA9BCC8, 0x7E9AA0, Ground::paving, 0xA59C8C,
     Extra::city},  // 0 town
    {Place::indoor, 0xE6D8BC, 0xD8C6A4, 0x6A4428, 0x8A5A35, Ground::boards, 0x9A6E46,
     Extra::scrolls},  // 1 town rooms
    {Place::outdoor, 0x9FCBE8, 0xE4F1F4, 0xA8C0B8, 0x7FA088, Ground::grass, 0x8AAE5E,
     Extra::river},  // 2 riverside
    {Place::indoor, 0xC9A87E, 0xB8936A, 0x5A3A22, 0x7A5232, Ground::boards, 0x8A623E,
     Extra::lattice},  // 3 hut
    {Place::outdoor, 0xA6CDE0, 0xEAF0E4, 0xAEB8A8, 0x8A9A78, Ground::dirt, 0xB59A70,
     Extra::mountains},  // 4 wilds
    {Place::indoor, 0xD9B98C, 0xC6A070, 0x7A3A22, 0x9A5A32, Ground::boards, 0x7E5434,
     Extra::lattice},  // 5 inn rooms
    {Place::outdoor, 0x98C8DC, 0xE0EEE8, 0x8AAE9A, 0x4E7A58, Ground::grass, 0x6E9A4E,
     Extra::forest},  // 6 forest
    {Place::outdoor, 0xA8D0D8, 0xE8F2EC, 0x9AB8A0, 0x5E8A5A, Ground::grass, 0x7AA05A,
     Extra::bamboo},  // 7 valley
    {Place::outdoor, 0xE8B088, 0xF6DEC0, 0xB09A98, 0x7E6E78, Ground::dirt, 0xA88A66,
     Extra::mountains},  // 8 dusk path
    {Place::indoor, 0xE8DCC4, 0xD8C8A8, 0x8E2A22, 0xB03A2E, Ground::tiles, 0x8C8478,
     Extra::pillars},  // 9 sect hall
    {Place::outdoor, 0xB8D8F0, 0xF2F6F8, 0xC8D0DA, 0x98A8B8, Ground::rock, 0x9A9488,
     Extra::mountains},  // 10 high peaks
    {Place::indoor, 0xEAD7A0, 0xD8BE7A, 0x9A6A1E, 0xC08A2E, Ground::tiles, 0x9A8E78,
     Extra::pillars},  // 11 temple
    {Place::outdoor, 0xA8C8E0, 0xF4E8C8, 0xD8B888, 0xC09A68, Ground::sand, 0xD8BC88,
     Extra::mountains},  // 12 west wilds
    {Place::indoor, 0xB8A890, 0xA89878, 0x5A4A3A, 0x7A6A50, Ground::rock, 0x8A7E6A,
     Extra::lattice},  // 13 west rooms
    {Place::outdoor, 0x9CCAE4, 0xE6F2F2, 0x9CB8C0, 0x6E9AA0, Ground::grass, 0x84AA6A,
     Extra::lake},  // 14 lakeside
    {Place::indoor, 0xDCE4DA, 0xC8D4C8, 0x2E5A4E, 0x4E7A6A, Ground::tiles, 0x7E8A86,
     Extra::scrolls},  // 15 manor
    {Place::cave, 0x3A3430, 0x5A524A, 0x2A2622, 0x4A443E, Ground::rock, 0x6A6258,
     Extra::stalactites},  // 16 cave
    {Place::cave, 0x2E2A2E, 0x4A4448, 0x221E22, 0x3E383E, Ground::rock, 0x5A545A,
     Extra::stalactites},  // 17 caverns
    {Place::outdoor, 0x1E2A4A, 0x4A5A7A, 0x3A4660, 0x2A3450, Ground::paving, 0x6A6A72,
     Extra::city},  // 18 town at night
    {Place::outdoor, 0xB8CCE0, 0xEEF2F6, 0xD8E2EA, 0xB0C0CE, Ground::snow, 0xF2F6F8,
     Extra::mountains},  // 19 snow peaks
    {Place::indoor, 0xC8D0D8, 0xB0BAC4, 0x4A5A6A, 0x6A7A8A, Ground::boards, 0x8A8478,
     Extra::lattice},  // 20 snow lodge
    {Place::outdoor, 0xE8A878, 0xF8E0B0, 0xA89070, 0x7E6A50, Ground::grass, 0xA8A060,
     Extra::mountains},  // 21 plains at dusk
    {Place::indoor, 0xE8D8A8, 0xD4BC80, 0x8E1E1E, 0xC89A2E, Ground::tiles, 0xA89A7A,
     Extra::pillars},  // 22 palace
    {Place::outdoor, 0x90C0E8, 0xE0EEF8, 0xB0B8C0, 0x8E2A22, Ground::paving, 0xB0A898,
     Extra::city},  // 23 capital
    {Place::indoor, 0xF0E4C8, 0xE0CCA0, 0x7A1E1E, 0xB89030, Ground::tiles, 0xB0A486,
     Extra::scrolls},  // 24 capital rooms
};

// A ridge line that repeats every 1280 pixels.
float ridge(float x, float base, float amp, int seed) {
    // Reseeding on each call gives the same six phases for every x, so separate calls with one
    // seed trace one continuous curve.
    Rng rng(static_cast<std::uint64_t>(seed));
    float y = base;
    // Each wave makes k whole cycles over 1280 pixels, so x = 0 and x = 1280 get the same height.
    // The amplitudes sum to at most 2.45 * amp: with base 250 and amp 70 the line stays between
    // about 78 and 422, above the ground row.
    for (int k = 1; k <= 6; ++k) y += amp / k * std::sin(kTau * k * x / kW + rng.range(0, kTau));
    return y;
}

// Fills from the ridge down to the ground row, so later hills must be nearer ones: they cover the
// lower part of what was painted before.
void hills(Canvas& c, float base, float amp, int seed, Rgba col) {
    std::vector<Vec2> pts{{0, kGround}};
    // 1280 is a multiple of 8, so the last sample falls exactly on the right edge; a step that
    // does not divide it would leave a slanted gap there.
    for (int x = 0; x <= kW; x += 8)
        pts.push_back({static_cast<float>(x), ridge(static_cast<float>(x), base, amp, seed)});
    pts.push_back({static_cast<float>(kW), kGround});
    c.fillPolygon(pts, col);
}

void clouds(Canvas& c, Rgba col, int seed) {
    Rng rng(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < 4; ++i) {
        float x = 160 + i * 320 + rng.range(-60, 60), y = rng.range(60, 200);
        // A cloud may hang over an edge: a centre at 1180 has a puff reaching 1180 + 68 + 46 =
        // 1294. The copies one width to either side paint the missing 14 pixels at the opposite
        // edge.
        for (float wrap : {-1.0f * kW, 0.0f, 1.0f * kW})
            for (int k = 0; k < 5; ++k) {
                float dx = (k - 2) * 34;
                // The middle puff sits 20 pixels higher than the outer two and its neighbours 10,
                // which rounds the top of the cloud.
                c.fillEllipse(x + dx + wrap, y - (2 - std::abs(k - 2)) * 10, 46, 22, col);
            }
    }
}

void city(Canvas& c, Rgba wall, Rgba roof) {
    c.fillRect(0, 330, kW, kGround, wall);
    // 32 battlements fit the width exactly, and each reaches 2 pixels into the wall so that no gap
    // shows between them.
    for (int x = 0; x < kW; x += 40) c.fillRect(x, 318, x + 24, 332, wall);
    for (int i = 0; i < 4; ++i) {
        float x = 160 + i * 320;
        c.fillRect(x - 60, 260, x + 60, 330, shade(wall, 0.85f));
        c.fillPolygon({{x - 84, 266}, {x - 50, 232}, {x + 50, 232}, {x + 84, 266}}, roof);
    }
}

void river(Canvas& c) {
    c.shadeRect(0, 400, kW, kGround, [](float x, float y) {
        // Sixteen whole waves cross the picture, one per 80 pixels, so the water meets at the
        // seam; the y term slants the bands.
        float glint = 0.5f + 0.5f * std::sin(kTau * 16 * x / kW + y * 0.3f);
        return mix(rgb(0x5A9AC0), rgb(0xA8D4E8), glint * 0.4f);
    });
}

void treeLine(Canvas& c, Rgba col, int count, float base, float size) {
    for (int i = 0; i < count; ++i) {
        // Trees stand in the middle of equal slots, which leaves half a slot free at either edge.
        float x = (i + 0.5f) * kW / count;
        // The factor runs from 0.8 to 1.16 in a fixed pattern. For the forest the widest tree is
        // 34 * 1.16 = 39.4 pixels in a 40 pixel slot, so none is cut at the seam; a larger size or
        // count would break that.
        float s = size * (0.8f + 0.4f * ((i * 37) % 10) / 10.0f);
        c.fillPolygon({{x - s * 0.5f, base}, {x, base - s * 1.6f}, {x + s * 0.5f, base}}, col);
    }
}

void bambooStalks(Canvas& c, Rgba col) {
    for (int i = 0; i < 32; ++i) {
        // The shift of 0 to 18 pixels makes the spacing look uneven without randomness, and the
        // last stalk still ends before 1280.
        float x = i * 40.0f + ((i * 13) % 7) * 3;
        c.fillRect(x, 0, x + 7, kGround, col);
        for (float y = 30 + (i % 3) * 12; y < kGround; y += 54)
            c.fillRect(x - 1, y, x + 8, y + 3, shade(col, 0.7f));
    }
}

// Paints from back to front: sky, stars or clouds, far ridge, near ridge, then the extra on top of
// them.
void outdoor(Canvas& c, const Backdrop& b, int id) {
    c.gradientRect(0, 0, kW, kGround, rgb(b.top), rgb(b.bottom));
    // Night hangs on the row number, not on a field, so inserting or reordering rows in the table
    // must keep the night town at 18.
    bool night = id == 18;
    if (night) {
        Rng rng(99);
        for (int i = 0; i < 90; ++i)
            c.fillCircle(rng.range(0, kW), rng.range(0, 300), rng.range(0.8f, 1.8f), rgb(0xF0F0FF, 0.8f));
    } else {
        clouds(c, rgb(0xFFFFFF, 0.75f), id);
    }
    // Mountains have no drawing step of their own; they only raise the far ridge and double its
    // swing.
    float farBase = b.extra == Extra::mountains ? 250 : 300, farAmp = b.extra == Extra::mountains ? 70 : 35;
    hills(c, farBase, farAmp, id * 7 + 1, rgb(b.far));
    // The same seed repeats the far ridge exactly, 8 pixels lower, so the half-clear white leaves
    // a rim of the far colour along the crest.
    if (b.ground == Ground::snow) hills(c, farBase + 8, farAmp, id * 7 + 1, rgb(0xF4F8FA, 0.5f));
    hills(c, 360, 25, id * 7 + 2, rgb(b.near));
    switch (b.extra) {
        case Extra::city:
            city(c, shade(rgb(b.far), 0.95f), rgb(b.near));
            break;
        case Extra::river:
            river(c);
            break;
        case Extra::lake:
            c.gradientRect(0, 380, kW, kGround, rgb(0x7AB0D0), rgb(0xB8DCEC));
            // The trees' feet lie 2 pixels below the water's top edge, so the far shore shows no
            // gap.
            treeLine(c, shade(rgb(b.near), 0.8f), 16, 382, 22);
            break;
        case Extra::forest:
            treeLine(c, shade(rgb(b.near), 0.75f), 32, kGround, 34);
            break;
        case Extra::bamboo:
            bambooStalks(c, rgb(0x6E9A4E, 0.6f));
            break;
        default:
            break;
    }
}

// The pillars come after the beams and the lower panelling because they stand in front of them.
// Their centres at 160, 480, 800 and 1120 keep them clear of the seam.
void indoor(Canvas& c, const Backdrop& b) {
    Rgba trim = rgb(b.far), accent = rgb(b.near);
    c.gradientRect(0, 0, kW, kGround, rgb(b.top), rgb(b.bottom));
    c.fillRect(0, 0, kW, 46, trim);
    c.fillRect(0, 46, kW, 54, accent);
    c.fillRect(0, 390, kW, kGround, shade(trim, 1.1f));
    for (int i = 0; i < 4; ++i) {
        float x = 160 + i * 320;
        c.fillRect(x - 16, 54, x + 16, kGround, b.extra == Extra::pillars ? accent : trim);
        if (b.extra == Extra::pillars) c.fillRect(x - 22, 54, x + 22, 74, rgb(0xD9A93E));
    }
    // Between the pillars; the one at 1280 completes the one cut at 0.
    for (int i = 0; i <= 4; ++i) {
        float x = i * 320.0f;
        // Scrolls hang at 0, 640 and 1280 and lattices fill 320 and 960. The loop's first and last
        // index must both be even, or the halves at the two edges would not match.
        if (b.extra == Extra::scrolls && i % 2 == 0) {
            c.fillRect(x - 50, 110, x + 50, 330, pal::paper);
            c.fillRect(x - 56, 104, x + 56, 114, trim);
            c.fillRect(x - 56, 326, x + 56, 336, trim);
            for (int k = 0; k < 5; ++k)
                line(c, {x - 30 + k * 14, 150}, {x - 36 + k * 14, 290}, 3, rgb(0x5A6A6A, 0.6f));
        } else if (b.extra == Extra::lattice || b.extra == Extra::scrolls) {
            lattice(c, x - 90, 130, x + 90, 300);
        } else if (b.extra == Extra::pillars) {
            c.fillRect(x - 70, 120, x + 70, 160, rgb(0x1E2A4A));
            outline(c, {{x - 70, 120}, {x + 70, 120}, {x + 70, 160}, {x - 70, 160}}, 3, rgb(0xD9A93E));
        }
    }
}

void cave(Canvas& c, const Backdrop& b) {
    c.gradientRect(0, 0, kW, kGround, rgb(b.top), rgb(b.bottom));
    // The fixed seed gives all caves the same rock outline; they differ by colour.
    hills(c, 330, 40, 5, rgb(b.near));
    for (int i = 0; i < 20; ++i) {
        // Lengths climb from 40 to 124 in steps of 14 and start again after seven. The spikes run
        // from x = 2 to x = 1254, so none touches an edge.
        float x = i * 64.0f + 20, len = 40 + (i * 29 % 7) * 14;
        c.fillPolygon({{x - 18, 0}, {x + 18, 0}, {x + 2, len}}, rgb(b.far));
    }
}

void floor(Canvas& c, const Backdrop& b) {
    Rgba g = rgb(b.groundColour);
    c.gradientRect(0, kGround, kW, kH, shade(g, 0.9f), shade(g, 1.08f));
    switch (b.ground) {
        case Ground::paving:
        case Ground::tiles: {
            // Slab widths must divide 1280: 80 gives 16 slabs to a row and 128 gives 10.
            float rowH = b.ground == Ground::paving ? 36 : 54, w = b.ground == Ground::paving ? 80 : 128;
            int row = 0;
            for (float y = kGround; y < kH; y += rowH, ++row) {
                line(c, {0, y}, {static_cast<float>(kW), y}, 2, shade(g, 0.78f));
                // Odd rows start half a slab in, at 40 or 64, so that the upright joints are
                // staggered like brickwork.
                for (float x = (row % 2) * w / 2; x < kW; x += w)
                    line(c, {x, y}, {x, y + rowH}, 2, shade(g, 0.78f));
            }
            break;
        }
        case Ground::boards:
            for (float y = kGround; y < kH; y += 30) {
                line(c, {0, y}, {static_cast<float>(kW), y}, 2, shade(g, 0.7f));
                // The row's own y sets where its joints fall: 450 % 160 starts the first row at
                // 130, and 480 % 160 starts the next at 0. The cast is needed because % takes
                // integers.
                for (float x = static_cast<int>(y) % 160; x < kW; x += 320)
                    line(c, {x, y}, {x, y + 30}, 2, shade(g, 0.7f));
            }
            break;
        default: {
            // Seeding with the colour makes the scatter the same on every run, and two backdrops
            // with equal ground colours would share it.
            Rng rng(static_cast<std::uint64_t>(b.groundColour));
            Rgba speck = b.ground == Ground::snow ? rgb(0xC8D4E0) : shade(g, 0.75f);
            for (int i = 0; i < 500; ++i) {
                // The margins keep marks whole: a speck is at most 6 pixels to a side and a blade
                // leans at most 3, so nothing is cut at the seam.
                float x = rng.range(8, kW - 8), y = rng.range(kGround + 6, kH - 4);
                if (b.ground == Ground::grass)
                    line(c, {x, y}, {x + rng.range(-3, 3), y - rng.range(5, 10)}, 2, shade(g, 0.7f));
                else
                    c.fillEllipse(x, y, rng.range(2, 6), rng.range(1, 3), speck);
            }
        }
    }
    // A soft edge where the ground meets the scenery.
    c.gradientRect(0, kGround, kW, kGround + 16, rgb(0x000000, 0.18f), rgb(0x000000, 0.0f));
}

}  // namespace

// Stops at the first picture that fails, leaving the ones already written in place.
bool writeBackgrounds(const std::string& assetDir) {
    for (int id = 0; id < 25; ++id) {
        const Backdrop& b = kBackdrops[id];
        Canvas c(kW, kH, 2);
        if (b.place == Place::outdoor)
            outdoor(c, b, id);
        else if (b.place == Place::indoor)
            indoor(c, b);
        else
            cave(c, b);
        // The floor comes after the scenery because its shadow edge and the tips of its grass,
        // which can rise 4 pixels above the ground row, belong on top.
        floor(c, b);
        std::string path = assetDir + "/bg/" + std::to_string(id) + ".png";
        if (!writePng(c, path)) return false;
    }
    return true;
}

}  // namespace artgen
