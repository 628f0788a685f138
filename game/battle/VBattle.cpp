#include "battle/VBattle.h"

#include <algorithm>
#include <iterator>

int VBattle::IsBattleNow = 0;
int VBattle::NPCUsedGoods[16] = {};
SkillPair VBattle::NPCUsedSkills[8] = {};

void VBattle::UpdateUsedGoods() {
    if (IsBattleNow != 1) return;
    // The battle records that receive the change come with the battle engine.
}

void VBattle::Reset() {
    IsBattleNow = 0;
    std::fill(std::begin(NPCUsedGoods), std::end(NPCUsedGoods), 0);
    std::fill(std::begin(NPCUsedSkills), std::end(NPCUsedSkills), SkillPair{0, 0});
    Dice = Rand48{};
    diceSource = nullptr;
}
