/*
 * Keeps the fixed reward table of the altar masters and looks a row up by person number with a
 * linear search; callers get a pointer into the constant table, so there is nothing to free.
 */
#include "battle/AltarMasters.h"

namespace altar {

const AltarMaster kMaster[kMasters] = {
    {148, 79, 50000, 0, 0, 0, "50000点经验\n", 1},
    {149, 86, 0, 200, 0, 3, "武功等级上升3级\n200点内力修为\n", 8},
    {150, 81, 0, 150, 0, 0, "150点内力修为\n", 3},
    {151, 83, 60000, 200, 0, 0, "200点内力修为\n60000点经验\n", 5},
    {152, 85, 60000, 0, 0, 3, "武功等级上升3级\n60000点经验\n", 7},
    {153, 84, 0, 0, 60000, 3, "武功等级上升3级\n60000金钱\n", 6},
    {154, 82, 0, 200, 60000, 0, "200点内力修为\n60000金钱\n", 4},
    {155, 80, 50000, 0, 50000, 0, "50000点经验\n50000金钱", 2},
};

const AltarMaster* Find(int person) {
    for (const AltarMaster& m : kMaster)
        if (m.person == person) return &m;
    return nullptr;
}

}  // namespace altar
