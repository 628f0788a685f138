#pragma once

#include <iterator>

#include "data/VGoodsData.h"
#include "data/VSkillData.h"

// Reading goods and skill tables at numbers taken from battle records, which
// hold 0 or 255 for empty entries.
namespace battle {

// The goods row of a worn or wielded item; null for none (0) or a number past the table.
inline const int* GoodsRowOf(int goods) {
    return goods > 0 && VGoodsData::IsGoods(goods) ? VGoodsData::GoodsProperty[goods] : nullptr;
}

// A table value stored as 0..255 that means -128..127.
inline int Signed8(int v) {
    return v > 127 ? v - 256 : v;
}

// The base skill of a weapon class; 255 for a class without one.
inline int WeaponBaseSkillOf(int weaponClass) {
    return weaponClass >= 0 && weaponClass < static_cast<int>(std::size(VSkillData::WeaponBaseSkill))
               ? VSkillData::WeaponBaseSkill[weaponClass]
               : 255;
}

// The weapon class a skill is used with; -1 for a number that is not a skill,
// so an empty slot (255) never matches a class.
inline int SkillWeaponOf(int skill) {
    return VSkillData::IsSkill(skill) ? VSkillData::SkillWeapon[skill] : -1;
}

inline int SkillSortOf(int skill) {
    return VSkillData::IsSkill(skill) ? VSkillData::SkillSort[skill] : -1;
}

}  // namespace battle
