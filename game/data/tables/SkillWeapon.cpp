// Weapon class each skill is used with: 1 blade, 6 sword, 7 staff, 9 whip, 0 none.
#include "data/VSkillData.h"

const int VSkillData::SkillWeapon[Count] = {
    0, 0, 6, 1, 0, 7, 9, 0, 0, 0,  // 0..9
    0, 1, 0, 0, 0, 0, 0, 9, 1, 0,  // 10..19
    0, 0, 0, 7, 0, 0, 0, 0, 0, 1,  // 20..29
    6, 0, 0, 0, 1, 0, 0, 6, 6, 0,  // 30..39
    0, 1, 0, 0, 0, 0, 0, 0, 0, 0,  // 40..49
    0, 0, 0, 0,                    // 50..53
};
