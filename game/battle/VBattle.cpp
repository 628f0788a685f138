/*
 * Defines the static state that the battle code shares and returns it to its starting values.
 * Loading, blows and the end of battle meet through these members rather than through arguments,
 * so whatever one step leaves here the next one reads. A new static member has to be cleared in
 * Reset as well, or its value carries over.
 */
#include "battle/VBattle.h"

#include <algorithm>
#include <iterator>

#include "battle/BUI.h"

BattlePlayer VBattle::Players[2] = {};
int VBattle::Direction = 0;
int VBattle::CurrentPlayer = 0;
int VBattle::RivalNPC = 0;
int VBattle::RivalPic = 0;
int VBattle::IsChal = 0;
int VBattle::BattleNet = 0;
int VBattle::IsBattleNow = 0;
int VBattle::ForceEnd = 0;
int VBattle::BreakReason = 0;
int VBattle::WinGetGoods[5] = {};
int VBattle::WinMoney = 0;
ResultCallback VBattle::battleCallback;
std::string VBattle::RivalName;
std::string VBattle::MyName;
NPCPropertyRow* VBattle::NPCproperty = nullptr;
int VBattle::NPCUsedGoods[16] = {};
SkillPair VBattle::NPCUsedSkills[8] = {};
int VBattle::PlayersTricks[2][VBattle::MaxTricks] = {};

void VBattle::Reset() {
    std::fill(std::begin(Players), std::end(Players), BattlePlayer{});
    Direction = CurrentPlayer = RivalNPC = RivalPic = IsChal = BattleNet = 0;
    IsBattleNow = ForceEnd = BreakReason = 0;
    std::fill(std::begin(WinGetGoods), std::end(WinGetGoods), 0);
    WinMoney = 0;
    // Dropped without being called: whoever waited for this battle's result gets no report after a
    // reset.
    battleCallback = nullptr;
    RivalName.clear();
    MyName.clear();
    NPCproperty = nullptr;
    std::fill(std::begin(NPCUsedGoods), std::end(NPCUsedGoods), 0);
    std::fill(std::begin(NPCUsedSkills), std::end(NPCUsedSkills), SkillPair{0, 0});
    std::fill(std::begin(sndMsg.word), std::end(sndMsg.word), 0);
    std::fill(std::begin(recvMsg.word), std::end(recvMsg.word), 0);
    sndPos = recvPos = 0;
    std::fill(std::begin(ExAttackParam), std::end(ExAttackParam), 0);
    for (auto& row : PlayersTricks) std::fill(std::begin(row), std::end(row), 0);
    for (auto& move : PlayersMoves) std::fill(std::begin(move), std::end(move), 0);
    Dice = Rand48{};
    // A source put in by SetDiceSource does not outlast a reset; draws come from the fresh
    // generator again.
    diceSource = nullptr;
    Clock = SystemClock;
    BUI::Reset();
}
