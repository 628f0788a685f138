/*
 * Chooses the move a side uses and copies its columns into PlayersMoves, where the blow formulas
 * read them. ChooseMove settles skill and level from the weapon or the bare hands, and
 * SelectSkillMoves draws among the moves of that skill's group which the level reaches.
 */
#include <algorithm>
#include <iterator>

#include "battle/BattleGoods.h"
#include "battle/VBattle.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

constexpr int kMoveNumber = 8;
constexpr int kCopiedColumns = 8;
constexpr int kFist = 1;

template <std::size_t N>
int groupIn(const int (&pairs)[N][2], int skill) {
    for (const auto& pair : pairs) {
        if (pair[0] == skill) return pair[1];
    }
    return -1;
}

// The skill's move group: attack moves first, then lightness moves; -1 for none.
int moveGroupOf(int skill) {
    int g = groupIn(VSkillData::attackMovesSkillSplit, skill);
    if (g < 0) g = groupIn(VSkillData::qgMovesSkillSplit, skill);
    // MovesSplit is read at g and g + 1, so a group number outside the table must not get through.
    return g >= 0 && g < VSkillData::MoveGroups ? g : -1;
}

}  // namespace

int VBattle::PlayersMoves[2][9] = {};

void VBattle::CopyMove(int side, int move) {
    std::copy(VSkillData::MovesProperties[move], VSkillData::MovesProperties[move] + kCopiedColumns,
              PlayersMoves[side]);
    PlayersMoves[side][kMoveNumber] = move;
}

int VBattle::SelectSkillMoves(int side, int skill, int level) {
    // Cleared first, so that a skill without moves leaves zero columns and number -1 instead of
    // the previous move's values.
    std::fill(PlayersMoves[side], PlayersMoves[side] + kCopiedColumns, 0);
    PlayersMoves[side][kMoveNumber] = -1;
    const int g = moveGroupOf(skill);
    if (g < 0) return -1;
    const int first = VSkillData::MovesSplit[g];
    const int end = std::min(VSkillData::MovesSplit[g + 1], VSkillData::MoveCount);
    if (first < 0 || first >= VSkillData::MoveCount) return -1;
    // The moves a level reaches, counted up to the first it does not.
    int reached = 0;
    while (first + reached < end && VSkillData::MovesProperties[first + reached][0] <= level) ++reached;
    // With three moves reached from 40 on, this picks 40..42. If the level reaches none, Random(0)
    // is 0 and the group's first move is used.
    const int move = first + Random(reached);
    CopyMove(side, move);
    return move;
}

int VBattle::ChooseMove(int side) {
    const BattlePlayer& p = Players[side];
    if (const int* weapon = battle::GoodsRowOf(p[W::Weapon])) {
        const int weaponClass = weapon[1];
        const int skill = p[W::SkillWord(VSkillData::KindWeapon)];
        const int level = p[W::SkillWord(VSkillData::KindWeapon) + 1];
        // The weapon skill counts only with a weapon of its own class. Otherwise the class's base
        // skill supplies a level 1 move and the returned level is 0, which cancels the defence
        // column in BlowDamage.
        if (skill != 255 && battle::SkillWeaponOf(skill) == weaponClass) {
            SelectSkillMoves(side, skill, level);
            return level;
        }
        SelectSkillMoves(side, battle::WeaponBaseSkillOf(weaponClass), 1);
        return 0;
    }
    const int skill = p[W::SkillWord(VSkillData::KindUnarmed)];
    // Without an unarmed skill the fist moves stand in, again at a returned level of 0.
    if (skill == 255) {
        SelectSkillMoves(side, kFist, 1);
        return 0;
    }
    const int level = p[W::SkillWord(VSkillData::KindUnarmed) + 1];
    SelectSkillMoves(side, skill, level);
    return level;
}
