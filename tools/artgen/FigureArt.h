#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"

namespace artgen {

// The player's looks: a martial-arts figure seen from the side, facing left,
// cut into parts that the skeleton moves.
enum class FigureHair { topknot, bun, bald, long_, headband, cap, crown };
enum class FigureWeapon { sword, blade, staff, spear, fan, fists };

struct FigureLook {
    int number;  // the figure number, folder npc/<number>/
    std::uint32_t robe, trim, trousers, sash;
    FigureHair hair;
    FigureWeapon weapon;
    bool female, beard;
};

extern const FigureLook kFigureLooks[8];

// A part's place in the atlas picture, and the pivot (fractions, from the
// left and from the bottom) that sits on the part's bone.
struct FigureRegion {
    const char* name;
    int x, y, width, height;
    float pivotX, pivotY;
};

extern const FigureRegion kFigureRegions[8];
constexpr int kFigureAtlasWidth = 560;
constexpr int kFigureAtlasHeight = 320;

// Paints every part of the look into its region.
void paintFigure(Canvas& c, const FigureLook& look);
// The skeleton file's text: bones, parts and the rest, walk and attack animations.
std::string figureSkeletonXml(const FigureLook& look);
std::string figureAtlasXml();

}  // namespace artgen
