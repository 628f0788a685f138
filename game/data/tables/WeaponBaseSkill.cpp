// Base skill by weapon class: blade 3, sword 2, staff 5, whip 6.
#include "data/VSkillData.h"

const int VSkillData::WeaponBaseSkill[17] = {
    255, 3, 255, 255, 255, 255, 2, 5, 255, 6, 255, 255, 255, 255, 255, 255, 255,
};
