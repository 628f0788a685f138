/*
 * Checks nineSlice, which cuts a picture into pairs of source and target rectangles so that the
 * borders keep their size while the middle stretches. Source y counts down from the picture's top
 * and target y up from the target's bottom. With all nine pieces present, index 0 is the top left,
 * 4 the centre and 8 the bottom right; pieces without area are left out, so indexes shift when a
 * row or column vanishes.
 */
#include <gtest/gtest.h>

#include "eng/sdl/NineSlice.h"

using eng::Rect;
using eng::Size;
using eng::sdl::nineSlice;
using eng::sdl::SliceBorders;

namespace {

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.minX(), x);
    EXPECT_FLOAT_EQ(r.minY(), y);
    EXPECT_FLOAT_EQ(r.size.width, w);
    EXPECT_FLOAT_EQ(r.size.height, h);
}

}  // namespace

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    const auto pieces = nineSlice(Size(30, 30), SliceBorders{10, 10, 10, 10}, Size(100, 50));
    ASSERT_EQ(pieces.size(), 9u);
    // Top left: the picture's top rows go to the target's top (y up).
    expectRect(pieces[0].source, 0, 0, 10, 10);
    expectRect(pieces[0].target, 0, 40, 10, 10);
    // Centre.
    expectRect(pieces[4].source, 10, 10, 10, 10);
    // The borders leave 100 - 10 - 10 = 80 across and 50 - 10 - 10 = 30 up.
    expectRect(pieces[4].target, 10, 10, 80, 30);
    // Bottom right.
    expectRect(pieces[8].source, 20, 20, 10, 10);
    expectRect(pieces[8].target, 90, 0, 10, 10);
}

TEST(NineSlice, UnevenBordersMapTheirOwnSides) {
    // The borders are given as left, top, right, bottom. Four different values show up any two
    // that are swapped.
    const auto pieces = nineSlice(Size(40, 20), SliceBorders{4, 2, 8, 6}, Size(100, 60));
    ASSERT_EQ(pieces.size(), 9u);
    expectRect(pieces[0].source, 0, 0, 4, 2);
    expectRect(pieces[0].target, 0, 58, 4, 2);
    expectRect(pieces[8].source, 32, 14, 8, 6);
    expectRect(pieces[8].target, 92, 0, 8, 6);
    // The corners alone would not reveal a gap between the other pieces; the areas have to add up
    // to the whole target.
    float area = 0;
    for (const auto& p : pieces) area += p.target.size.width * p.target.size.height;
    EXPECT_FLOAT_EQ(area, 100 * 60);
}

TEST(NineSlice, ATargetSmallerThanTheBordersShrinksThemWithoutOverlap) {
    // Borders of 10 + 10 do not fit a width of 10, so each is halved to 5. The height of 40 still
    // has room for a middle row, which gives two columns of three rows.
    const auto pieces = nineSlice(Size(30, 30), SliceBorders{10, 10, 10, 10}, Size(10, 40));
    // No middle column is left; the corners share the width.
    ASSERT_EQ(pieces.size(), 6u);
    for (const auto& p : pieces) {
        EXPECT_GE(p.target.minX(), 0);
        EXPECT_LE(p.target.maxX(), 10.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.target.size.width, 5);
    }
}

TEST(NineSlice, DegenerateInputs) {
    struct Case {
        Size picture;
        SliceBorders borders;
        Size target;
        std::size_t pieces;
    };
    const Case cases[] = {
        {Size(30, 30), SliceBorders{0, 0, 0, 0}, Size(60, 60), 1},     // plain stretch
        {Size(30, 30), SliceBorders{50, 0, 50, 0}, Size(60, 60), 1},   // borders cut to the picture
        {Size(0, 0), SliceBorders{1, 1, 1, 1}, Size(60, 60), 0},       // no picture
        {Size(30, 30), SliceBorders{10, 10, 10, 10}, Size(0, 60), 0},  // no target
    };
    for (const Case& c : cases) EXPECT_EQ(nineSlice(c.picture, c.borders, c.target).size(), c.pieces);
    // The count does not tell what the single piece covers: it has to be the whole picture over
    // the whole target.
    const auto cut = nineSlice(Size(30, 30), SliceBorders{50, 0, 50, 0}, Size(60, 60));
    expectRect(cut[0].source, 0, 0, 30, 30);
    expectRect(cut[0].target, 0, 0, 60, 60);
}
