// The eight looks a new player can choose, by figure number.
#include "FigureArt.h"

namespace artgen {

const FigureLook kFigureLooks[8] = {
    // a young swordsman in white
    {10001, 0xE8E4DA, 0x3E5A7A, 0x4A4A55, 0x3E5A7A, FigureHair::topknot, FigureWeapon::sword, false, false},
    // a swordswoman in rose
    {10248, 0xE7A2B8, 0x9A3E62, 0x7A4A5E, 0xF3E9D2, FigureHair::bun, FigureWeapon::sword, true, false},
    // a fighting monk with his staff
    {10016, 0xC98A2E, 0x8E3A1A, 0x7A5A2A, 0x8E3A1A, FigureHair::bald, FigureWeapon::staff, false, false},
    // a Taoist swordsman
    {10132, 0x50607A, 0xD9D4C0, 0x2E3A4E, 0xD9A93E, FigureHair::crown, FigureWeapon::sword, false, true},
    // a blademan in black
    {10089, 0x3E3A3A, 0x8E2A22, 0x2E2A2A, 0x8E2A22, FigureHair::headband, FigureWeapon::blade, false, true},
    // a boxer girl in green
    {10064, 0x5E9A6E, 0x2E5A3E, 0x3E4A3E, 0xD9A93E, FigureHair::long_, FigureWeapon::fists, true, false},
    // a spearman in red and gold
    {10092, 0x7A2A2A, 0xD9A93E, 0x3A2A2A, 0xD9A93E, FigureHair::headband, FigureWeapon::spear, false, false},
    // a scholar with an iron fan
    {10201, 0x7FA8A0, 0x3A5A56, 0x4A4A55, 0x3A5A56, FigureHair::cap, FigureWeapon::fan, false, false},
};

}  // namespace artgen
