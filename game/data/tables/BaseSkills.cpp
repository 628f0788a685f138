// Base skill of each skill kind; the weapon kind takes its base skill from the
// weapon class (WeaponBaseSkill), and slot 7 has no kind.
#include "data/VSkillData.h"

const int VSkillData::BaseSkills[8] = {1, 255, 7, 0, 8, 9, 4, 255};
