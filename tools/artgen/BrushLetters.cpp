/*
 * Draws words in capitals built from a few brush strokes each. The letters are kept as unscaled
 * paths, which brushTitle scales, moves and strokes one by one, stepping right by each letter's
 * advance. brushTitleWidth adds up the same advances, so a caller can place a word before drawing
 * it.
 */
#include "BrushLetters.h"

#include <vector>

#include "Pi.h"
#include "Shapes.h"

namespace artgen {

namespace {

// Each stroke a tapered path in a 60 x 150 box.
using Path = std::vector<Vec2>;
std::vector<Path> letter(char ch) {
    switch (ch) {
        case 'V':
            return {{{0, 0}, {30, 150}}, {{30, 150}, {62, 0}}};
        case 'O':
            return {arc(30, 75, 32, 75, -kPi / 2, 1.5f * kPi, 40)};
        case 'R': {
            Path bowl{{0, 2}};
            // The half ellipse runs from (16, 2) to (16, 78), level with the points added before
            // and after it, so the bowl joins the stem by straight lines.
            Path a = arc(16, 40, 36, 38, -kPi / 2, kPi / 2, 20);
            bowl.insert(bowl.end(), a.begin(), a.end());
            bowl.push_back({0, 78});
            return {{{0, 0}, {0, 150}}, bowl, {{14, 78}, {56, 150}}};
        }
        case 'N':
            return {{{0, 150}, {0, 0}}, {{0, 0}, {58, 150}}, {{58, 150}, {58, 0}}};
        case 'A':
            return {{{0, 150}, {30, 0}}, {{30, 0}, {62, 150}}, {{12, 100}, {50, 100}}};
        case 'E':
            return {{{2, 0}, {2, 150}}, {{0, 2}, {54, 2}}, {{0, 74}, {44, 74}}, {{0, 148}, {58, 148}}};
        case 'T':
            return {{{0, 2}, {62, 2}}, {{31, 0}, {31, 150}}};
        default:
            // An unknown character has no strokes but still advances by 90, so a space leaves a
            // gap.
            return {};
    }
}

float advance(char ch) {
    return ch == 'O' ? 96 : 90;
}

}  // namespace

void brushTitle(Canvas& c, const char* text, float x, float y, float scale, Rgba col) {
    for (const char* p = text; *p; ++p) {
        for (const Path& path : letter(*p)) {
            Path placed;
            for (Vec2 q : path) placed.push_back({x + q.x * scale, y + q.y * scale});
            stroke(c, placed, 20 * scale, 9 * scale, col);
        }
        x += advance(*p) * scale;
    }
}

float brushTitleWidth(const char* text, float scale) {
    float width = 0;
    for (const char* p = text; *p; ++p) width += advance(*p) * scale;
    // The last letter is only its box wide, not its advance.
    return text[0] ? width - 28 * scale : 0;
}

}  // namespace artgen
