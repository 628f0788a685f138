// A skill put into use or out of it on the skills screen during a battle
// reaches the player's record at once.
#include "battle/BattleGoods.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

void SetPair(int side, int word, int skill, int level) {
    VBattle::Players[side][word] = skill;
    VBattle::Players[side][word + 1] = level;
    VBattle::SetValue(side, word, skill);
    VBattle::SetValue(side, word + 1, level);
}

// The weapon skill's base skill follows it, as when the battle began.
void SetWeaponBase(int side, int skill) {
    if (!VSkillData::IsSkill(skill)) {
        SetPair(side, W::BaseWord(VSkillData::KindWeapon), VPlayer::NoSkill, 0);
        return;
    }
    const int base = battle::WeaponBaseSkillOf(VSkillData::SkillWeapon[skill]);
    SetPair(side, W::BaseWord(VSkillData::KindWeapon), base, VPlayer::GetSkillLevel(base));
}

}  // namespace

void VBattle::UpdateUsedSkills() {
    if (IsBattleNow != 1) return;
    const int side = Direction;
    for (int k = 0; k < W::Slots; ++k) {
        const int skill = VPlayer::UsedSkills[k];
        if (Players[side][W::SkillWord(k)] == skill) continue;
        SetPair(side, W::SkillWord(k), skill, VPlayer::GetSkillLevel(skill));
        if (k == VSkillData::KindWeapon) SetWeaponBase(side, skill);
        CalPlayerLevel(side);
        SetValue(side, W::Level, Players[side][W::Level]);
    }
}
