// One blow of the acting side: the dice it draws, in order, and what it queues.

#include <functional>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"

namespace {

using W = BattlePlayer;
using Triples = std::vector<std::vector<int>>;

struct BlowCase {
    std::string name;
    std::function<void()> setup;
    std::vector<int> dice;
    Triples queued;
    std::vector<int> draws;
    int damage;
};

// Both sides fight with bare fists (moves 228..232, all from level 0) unless a
// case says otherwise; the player (side 0, base hit 60) strikes. Move 228: wound
// 5, damage 10; 236 (sword base): wound 25, damage 5.
// Harm id = harm text + 256 x status text.
const std::vector<BlowCase>& blowCases() {
    static const std::vector<BlowCase> cases = {
        // base 10, damage 10 + 10 = 20, life 80 (status 1: text 38), cap 95, harm text 7
        {"lands",
         [] {},
         {3, 0, 0, 599, 999, 649},
         {{-1, 228, 1}, {1, 1, -80}, {1, 2, 95}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000, 1000},
         20},
        {"miss into parry",
         [] {},
         {3, 0, 0, 600, 649},
         {{-1, 228, 1}, {-1, 252, 1}},
         {16, 5, 5, 1000, 1000},
         0},
        {"miss into parry of an armed defender",
         [] {
             D()[W::Weapon] = 17;
         },
         {3, 0, 0, 600, 0, 1},
         {{-1, 228, 1}, {-1, 249, 1}},
         {16, 5, 3, 1000, 1000, 4},
         0},
        {"miss into dodge",
         [] {},
         {3, 0, 0, 600, 650, 2},
         {{-1, 228, 1}, {-1, 245, 1}},
         {16, 5, 5, 1000, 1000, 5},
         0},
        // lightness 15 at 20 reaches moves 23 and 24
        {"miss into a lightness dodge",
         [] { skill(D(), 2, 15, 20); },
         {3, 0, 0, 600, 650, 1},
         {{-1, 228, 1}, {-1, 24, 1}},
         {16, 5, 5, 1000, 1000, 2},
         0},
        // hit 90 + 60 = 150 is rolled at 99
        {"hit chance held at 99",
         [] {
             A()[W::Hit] = 90;
         },
         {3, 0, 0, 990, 0},
         {{-1, 228, 1}, {-1, 252, 1}},
         {16, 5, 5, 1000, 1000},
         0},
        {"dodged",
         [] {
             D()[W::Dodge] = 30;
         },
         {3, 0, 0, 0, 299, 4},
         {{-1, 228, 1}, {-1, 247, 1}},
         {16, 5, 5, 1000, 1000, 5},
         0},
        // parry = isqrt(40 + 40 / 2 + 4) = 8
        {"parried",
         [] {
             D()[W::Strength] = 40;
             D()[W::BaseWord(4)] = 8;
             D()[W::BaseWord(4) + 1] = 40;
             skill(D(), 4, 19, 4);
         },
         {3, 0, 0, 0, 79},
         {{-1, 228, 1}, {-1, 252, 1}},
         {16, 5, 5, 1000, 1000},
         0},
        {"nullified",
         [] {
             VBattle::SetStateValue(1, 5, StateIndex::Value, 40);
             VBattle::SetStateValue(1, 5, StateIndex::Text, 101);
             VBattle::SetStateValue(1, 5, StateIndex::Actions, 3);
         },
         {3, 0, 0, 0, 399},
         {{-1, 228, 1}, {-2, 101, 1}},
         {16, 5, 5, 1000, 1000},
         0},
        // no hit, dodge or parry roll; the failing hit roll would have missed
        {"stunned defender",
         [] {
             D()[W::Dodge] = 90;
             D()[W::Strength] = 900;
             VBattle::SetStateValue(1, 4, StateIndex::Actions, 2);
         },
         {3, 0, 0, 999, 0},
         {{-1, 228, 1}, {1, 1, -80}, {1, 2, 95}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000},
         20},
        // base 40, 50 - 100 (inner force / 10) < 0 -> 1 -> 9, floored to 20 + 19
        {"floor at half the base attack",
         [] {
             A()[W::Strength] = 40;
             D()[W::Force] = 1000;
         },
         {3, 0, 0, 0, 999, 19, 0},
         {{-1, 228, 1}, {1, 1, -61}, {1, 2, 95}, {-3, 7 + 256 * 40, 1}},
         {16, 5, 5, 1000, 1000, 20, 1000},
         39},
        {"floor at its least",
         [] {
             A()[W::Strength] = 40;
             D()[W::Force] = 1000;
         },
         {3, 0, 0, 0, 999, 0, 0},
         {{-1, 228, 1}, {1, 1, -80}, {1, 2, 95}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000, 20, 1000},
         20},
        // force to add but no inner force: nothing added, nothing queued
        {"no inner force",
         [] {
             A()[W::PullPower] = 20;
         },
         {3, 0, 0, 599, 999, 649},
         {{-1, 228, 1}, {1, 1, -80}, {1, 2, 95}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000, 1000},
         20},
        // force 20 of 50 spent (told later); base 10 (5 is raised), 10 + 10 + 20 = 40
        {"force added unarmed",
         [] {
             A()[W::PullPower] = 20;
             A()[W::Force] = 50;
         },
         {3, 0, 0, 0, 999, 0},
         {{0, 4, -30}, {-1, 228, 1}, {1, 1, -60}, {1, 2, 95}, {-3, 7 + 256 * 40, 1}},
         {16, 5, 5, 1000, 1000, 1000},
         40},
        // sword 17 (attack 25): base 35, 35 + 5 + 20 / 2 = 50; class 6 harm 50 / 25 + 30;
        // life 50, status 4 armed: text 51
        {"force added armed is halved",
         [] {
             A()[W::PullPower] = 20;
             A()[W::Force] = 50;
             A()[W::Weapon] = 17;
         },
         {3, 0, 0, 0, 999, 0},
         {{0, 4, -30}, {-1, 236, 1}, {1, 1, -50}, {1, 2, 75}, {-3, 32 + 256 * 51, 1}},
         {16, 3, 5, 1000, 1000, 1000},
         50},
        // base 30: critical 40 + Random(30) = 69 and, unarmed, the wound too; life 31: status 6
        {"critical",
         [] {
             A()[W::Strength] = 30;
         },
         {3, 0, 0, 0, 99, 29, 0},
         {{-1, 228, 1}, {1, 1, -31}, {1, 2, 31}, {-3, 7 + 256 * 43, 1}},
         {16, 5, 5, 1000, 1000, 30, 1000},
         69},
        // constitution 20: 40% to take a third off (20 -> 14), the wound raised to 14
        {"constitution",
         [] {
             D()[W::Constitution] = 20;
         },
         {3, 0, 0, 0, 999, 399, 0},
         {{-1, 228, 1}, {1, 1, -86}, {1, 2, 86}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000, 1000, 1000},
         14},
        // cloth 42 (protection 5): 20 - 5 = 15 damage, a 5% roll that voids the wound
        {"worn protection voids the wound",
         [] {
             D()[W::FirstGoods + 2] = 42;
         },
         {3, 0, 0, 0, 999, 49, 0},
         {{-1, 228, 1}, {1, 1, -85}, {1, 2, 100}, {-3, 7 + 256 * 38, 1}},
         {16, 5, 5, 1000, 1000, 1000, 1000},
         15},
        // the move 230 (wound 9, damage 15) and 7 more: 10 + 15 + 7 = 32
        {"override move and damage",
         [] { VBattle::SetExAttackParam(230, 7, 0, -1); },
         {3, 0, 0, 0, 999, 0},
         {{-1, 230, 1}, {1, 1, -68}, {1, 2, 91}, {-3, 7 + 256 * 40, 1}},
         {16, 5, 5, 1000, 1000, 1000},
         32},
        // the life already queued as 0: only the body part is drawn
        {"defender already beaten", [] { VBattle::SetValue(1, 1, 0); }, {3}, {{1, 1, 0}}, {16}, 0},
        // maximum life 9: the status divisor is held at 1; 20 damage is 100 percent
        {"maximum life below 10",
         [] { D()
              [W::Life] = D()[W::WoundCap] = D()[W::MaxLife] = 9; },
         {3, 0, 0, 0, 999, 0},
         {{-1, 228, 1}, {1, 1, 0}, {1, 2, 4}, {-3, 7 + 256 * 46, 1}},
         {16, 5, 5, 1000, 1000, 1000},
         20},
    };
    return cases;
}

class Blow : public BattleTest {};

TEST_F(Blow, QueuesItsTriplesFromDiceDrawnInOrder) {
    for (const BlowCase& c : blowCases()) {
        blankSides();
        VBattle::InitSndMsg();
        VBattle::CurrentPlayer = 0;
        VBattle::SetExAttackParam(0, 0, 0, -1);
        c.setup();
        ScriptedDice dice;
        dice.Push(c.dice);
        const bool overrides = c.name.find("override") != std::string::npos;
        EXPECT_EQ(VBattle::NormalAttack(overrides), c.damage) << c.name;
        EXPECT_EQ(queuedTriples(), c.queued) << c.name;
        EXPECT_EQ(dice.Draws(), c.draws) << c.name;
        EXPECT_EQ(VBattle::sndMsg[3], 3) << c.name;
        EXPECT_EQ(A()[W::Weapon], c.name.find("armed is") != std::string::npos ? 17 : 0) << c.name;
    }
}

TEST_F(Blow, AnOverrideWeaponIsHeldForTheBlowOnly) {
    A()[W::Weapon] = 17;
    VBattle::SetExAttackParam(-1, 0, 0, 0);  // fists, whatever is wielded
    ScriptedDice dice({3, 0, 0, 0, 999, 0});
    EXPECT_EQ(VBattle::NormalAttack(true), 20);
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16, 5, 5, 1000, 1000, 1000}));
    EXPECT_EQ(A()[W::Weapon], 17);
    // Told as a sword blow: class 6 harm 20 / 25 + 30, status 1 armed: text 48.
    EXPECT_EQ(queuedTriples().back(), (std::vector<int>{-3, 30 + 256 * 48, 1}));
}

TEST_F(Blow, ASecondBlowStartsFromThePendingLife) {
    ScriptedDice dice({3, 0, 0, 0, 999, 0, 3, 0, 0, 0, 999, 0});
    VBattle::NormalAttack(false);
    VBattle::NormalAttack(false);
    EXPECT_EQ(VBattle::SearchSendingValue(1, 1), -60);
    EXPECT_EQ(VBattle::SearchSendingValue(1, 2), 90);
}

TEST_F(Blow, TheDefenderReplies) {
    VBattle::CurrentPlayer = 1;  // the person's base hit is 50
    ScriptedDice dice({3, 0, 0, 499, 999, 0});
    EXPECT_EQ(VBattle::NormalAttack(false), 20);
    EXPECT_EQ(VBattle::SearchSendingValue(0, 1), -80);
    dice.Push({3, 0, 0, 500, 0});
    VBattle::InitSndMsg();
    EXPECT_EQ(VBattle::NormalAttack(false), 0);
}

TEST_F(Blow, MovesAreChosenAmongThoseTheLevelReaches) {
    ScriptedDice dice({1, 0});
    // Skill 12's moves 8, 9, 10 need 0, 21, 42: level 30 reaches two.
    EXPECT_EQ(VBattle::SelectSkillMoves(0, 12, 30), 9);
    EXPECT_EQ(std::vector<int>(VBattle::PlayersMoves[0], VBattle::PlayersMoves[0] + 9),
              (std::vector<int>{21, 0, 0, 5, 0, 253, 20, 34, 9}));
    EXPECT_EQ(VBattle::SelectSkillMoves(0, 14, 100), -1);  // an inner-force skill has no moves
    EXPECT_EQ(VBattle::SelectSkillMoves(0, 255, 1), -1);
    EXPECT_EQ(std::vector<int>(VBattle::PlayersMoves[0], VBattle::PlayersMoves[0] + 9),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(VBattle::SelectSkillMoves(0, 12, -1), 8);  // below the first: the first, no draw
    EXPECT_EQ(dice.Draws(), (std::vector<int>{2}));
}

TEST_F(Blow, HarmTextsByWeaponClass) {
    struct Case {
        int weaponClass, damage, maxLife, skill;
        std::vector<int> dice;
        int harm;
        std::vector<int> draws;
    };
    const Case cases[] = {
        // 30 of 200 is 15 percent: g = 1
        {0, 30, 200, 1, {650, 2}, 13, {1000, 4}},
        {0, 30, 200, 1, {649}, 7, {1000}},
        {0, 30, 200, 44, {}, 13, {}},
        // 90 percent: g = 6, r = 5
        {0, 90, 100, 1, {650, 0}, 5, {1000, 4}},
        {0, 90, 100, 1, {650, 1}, 11, {1000, 4}},
        {0, 90, 100, 1, {650, 3}, 25, {1000, 4}},
        {1, 100, 100, 11, {}, 30, {}},
        {6, 50, 100, 30, {849}, 32, {1000}},
        {6, 50, 100, 30, {850}, 28, {1000}},
        {7, 64, 100, 23, {}, 4, {}},
        {9, 300, 100, 17, {}, 6, {}},  // held at 100 percent
        {3, 50, 100, 1, {}, 7, {}},
        {1, 5, 0, 11, {}, 30, {}},  // no maximum: 5 x 1000 / 10, held at 100
        {1, -5, 100, 11, {}, 26, {}},
    };
    for (const Case& c : cases) {
        ScriptedDice dice;
        dice.Push(c.dice);
        EXPECT_EQ(VBattle::GetHarmScript(c.weaponClass, c.damage, c.maxLife, c.skill), c.harm)
            << c.weaponClass << " " << c.damage << " " << c.skill;
        EXPECT_EQ(dice.Draws(), c.draws) << c.weaponClass << " " << c.damage;
    }
}

TEST_F(Blow, HarmStatusOfATotalLeavesLifeAlone) {
    VBattle::SetValue(1, 1, -30);
    ScriptedDice dice({0, 1});
    VBattle::SetHarmScript(6, 50, 1, 30);  // life 30: status 6; class 6 harm 32
    VBattle::SetHarmScript(1, 0, 1, 11);
    EXPECT_EQ(queuedTriples(), (Triples{{1, 1, -30}, {-3, 32 + 256 * 53, 1}, {-1, 247, 1}}));
    VBattle::InitSndMsg();
    D()[W::Life] = 5;  // status 9, made 10 by the coin
    VBattle::SetHarmScript(1, 10, 1, 11);
    EXPECT_EQ(queuedTriples(), (Triples{{-3, 26 + 256 * 57, 1}}));
}

TEST_F(Blow, SpellDamageTellsTheLifeLeftInSteps) {
    struct Case {
        int life, maxLife, steps, damage;
        Triples queued;
    };
    const Case cases[] = {
        {100, 100, 7, 30, {{1, 1, -70}, {-2, 85 + 5, 1}}},  // 70 / (100 / 7) = 5
        {100, 100, 7, 0, {{-1, 247, 1}}},
        {100, 100, 5, 200, {{1, 1, 0}, {-2, 72, 1}}},
        {100, 100, 5, 1, {{1, 1, -99}, {-2, 72 + 4, 1}}},   // 99 / 20 = 4, the last step
        {3, 3, 7, 1, {{1, 1, -2}, {-2, 85 + 2, 1}}},        // the step divisor held at 1
        {150, 100, 5, 1, {{1, 1, -149}, {-2, 72 + 4, 1}}},  // 149 / 20 = 7, held at the last step
    };
    for (const Case& c : cases) {
        VBattle::InitSndMsg();
        D()[W::Life] = c.life;
        D()[W::MaxLife] = c.maxLife;
        VBattle::SetMPHarm(c.steps == 7 ? 85 : 72, c.steps, c.damage, 1);
        EXPECT_EQ(queuedTriples(), c.queued) << c.life << " " << c.damage;
    }
}

}  // namespace
