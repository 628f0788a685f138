// Skill kind by skill number: 0 unarmed, 1 weapon, 2 lightness, 3 inner force, 4 parry, 5 letters, 6 spells.
#include "data/VSkillData.h"

const int VSkillData::SkillSort[Count] = {
    3, 0, 1, 1, 6, 1, 1, 2, 4, 5,  // 0..9
    5, 1, 0, 0, 3, 2, 2, 1, 1, 0,  // 10..19
    3, 2, 5, 1, 0, 3, 3, 0, 2, 1,  // 20..29
    1, 0, 3, 2, 1, 2, 3, 1, 1, 0,  // 30..39
    2, 1, 0, 0, 0, 3, 2, 0, 3, 5,  // 40..49
    6, 6, 6, 5,                    // 50..53
};
