// The spells: hit chance, damage, and what each cast queues under scripted
// dice, with the bound of every draw in order.

#include <vector>

#include "TrickTestKit.h"

namespace {

using W = BattlePlayer;

std::vector<int> lives(int side) {
    std::vector<int> out;
    for (const auto& t : queuedTriples())
        if (t[0] == side && t[1] == W::Life) out.push_back(t[2]);
    return out;
}

using Spells = TrickTest;

TEST_F(Spells, HitChanceByAgilityExperienceAndLevel) {
    struct Case {
        int agility, exp, level, rivalAgility, rivalExp, rivalLevel, chance;
    };
    const Case cases[] = {
        // 30 + 10 + 60 - 20 - 5 - 15 + 50 = 110, held at 80
        {30, 10000, 40, 20, 2500, 15, 80},
        // 10 + 0 + 15 - 30 - 0 - 20 + 50 = 25
        {10, 0, 10, 30, 0, 20, 25},
        // 0 + 0 + 0 - 60 + 50 = -10: 1
        {0, 0, 0, 60, 0, 0, 1},
    };
    for (const Case& c : cases) {
        A()[W::Agility] = c.agility;
        A()[W::Exp] = c.exp;
        D()[W::Agility] = c.rivalAgility;
        D()[W::Exp] = c.rivalExp;
        D()[W::Level] = c.rivalLevel;
        EXPECT_EQ(VTrickData::CalmzMagic(0, 1, c.level), c.chance) << c.agility << " " << c.level;
    }
    // A side under the nullify state is always hit.
    VBattle::SetStateValue(1, 5, StateIndex::Actions, 3);
    EXPECT_EQ(VTrickData::CalmzMagic(0, 1, 0), 100);
}

TEST_F(Spells, DamageHalfFixedHalfDrawnWithAFloor) {
    // 5 + 100 / 10 + 30 x 10 / 10 = 45: 22 + Random(22)
    A()[W::PullMagic] = 5;
    A()[W::Magic] = 100;
    {
        ScriptedDice dice({3});
        EXPECT_EQ(VTrickData::CalhmMagic(0, 1, 10, 30), 25);
        EXPECT_EQ(dice.Draws(), (std::vector<int>{22}));
    }
    // Protection 50 takes it below 1: 1 / 2 + nothing is 0, so 10 + Random(10).
    D()[W::FirstGoods] = 39;  // 黑衣, protection 45
    VBattle::SetStateValue(1, 6, StateIndex::Value, 5);
    VBattle::SetStateValue(1, 6, StateIndex::Actions, 3);
    {
        ScriptedDice dice({7});
        EXPECT_EQ(VTrickData::CalhmMagic(0, 1, 10, 30), 17);
        EXPECT_EQ(dice.Draws(), (std::vector<int>{10}));
    }
}

// Both sides at agility 0 with no experience, so the hit chance is
// L x 3 / 2 + 50, at most 80; life 100 unless said.
const std::vector<DiceCase>& spellCases() {
    static const std::vector<DiceCase> cases = {
        // L = (60 + 20) / 2 = 40; damage 5 + 10 + 40 = 55: 27 + Random(27).
        // Life 70 of 100: step 70 / 14 = 5.
        {"闪光弹 hits",
         11,
         [] {
             skill(A(), 6, 52, 60);
             skill(A(), 5, 49, 20);
             A()[W::PullMagic] = 5;
             A()[W::Magic] = 100;
         },
         {799, 3},
         "",
         {{1, 82}, {1, 85 + 5}},
         {1000, 27},
         [] {
             EXPECT_EQ(lives(1), (std::vector<int>{-70}));
             // 5 added, then the cost of 20.
             EXPECT_EQ(VBattle::SearchSendingValue(0, W::Magic), 75);
         }},
        // Backlash (1000 - 0) / 100 = 10: a third of 30 on the caster, step 90 / 14.
        {"闪光弹 turns back",
         11,
         [] {
             skill(A(), 6, 52, 60);
             skill(A(), 5, 49, 20);
             A()[W::PullMagic] = 5;
             A()[W::Magic] = 100;
             D()[W::Force] = 1000;
         },
         {800, 99, 3},
         "",
         {{1, 82}, {1, 85 + 6}, {1, 83}},
         {1000, 1000, 27},
         [] { EXPECT_EQ(lives(0), (std::vector<int>{-90})); }},
        {"闪光弹 misses",
         11,
         [] {
             skill(A(), 6, 52, 60);
             A()[W::Magic] = 100;
             D()[W::Force] = 1000;
         },
         {800, 100},
         "",
         {{1, 82}, {0, 247}},
         {1000, 1000},
         nullptr},
        // Under the nullify state no hit roll is made, however nimble the target.
        {"闪光弹 on a shadow clone",
         11,
         [] {
             skill(A(), 6, 52, 60);
             skill(A(), 5, 49, 20);
             A()[W::PullMagic] = 5;
             A()[W::Magic] = 100;
             D()[W::Agility] = 500;
             VBattle::SetStateValue(1, 5, StateIndex::Actions, 3);
         },
         {3},
         "",
         {{1, 82}, {1, 90}},
         {27},
         nullptr},
        // No backlash without more inner force on the other side.
        {"雷火弹 misses", 12, [] { skill(A(), 6, 52, 37); }, {800}, "", {{1, 84}, {0, 247}}, {1000}, nullptr},
        // L 60, chance 80; 100 / 6 + 600 / 6 = 116: 58 + Random(58); life 40: step 2.
        {"掌心雷 stuns",
         13,
         [] {
             skill(A(), 6, 52, 120);
             skill(A(), 3, 48, 135);
             A()[W::Magic] = 100;
         },
         {0, 2, 99},
         "",
         {{1, 93}, {1, 87}},
         {1000, 58, 1000},
         [] { EXPECT_EQ(VBattle::GetStateValue(1, 4, StateIndex::Actions), 6); }},
        // L 90; 10 + 160 / 8 + 900 / 8 = 142: 71 + Random(71). Life 1000, steps
        // of 142: 925 after the first cast, then the sum 146 off what is left.
        {"连珠雷 queues the running total",
         14,
         [] {
             skill(A(), 6, 52, 180);
             A()[W::PullMagic] = 10;
             A()[W::Magic] = 160;
             D()[W::Life] = D()[W::WoundCap] = D()[W::MaxLife] = 1000;
         },
         {0, 4, 0, 0, 800},
         "",
         {{1, 93}, {1, 91}, {1, 93}, {1, 90}, {1, 93}, {0, 247}},
         {1000, 71, 1000, 71, 1000},
         [] {
             EXPECT_EQ(lives(1), (std::vector<int>{-925, -779}));
             // 3 x 10 added, then 80.
             EXPECT_EQ(VBattle::SearchSendingValue(0, W::Magic), 50);
         }},
        // L 26, chance 80; 220 / 11 + 260 / 11 = 43: 21 + Random(21); life 59
        // of 100 in steps of 16; the burn takes 41 / 10 at each tick.
        {"火焰弹 burns",
         15,
         [] {
             skill(A(), 6, 50, 52);
             A()[W::Magic] = 220;
         },
         {0, 20, 99},
         "",
         {{1, 57}, {1, 61}, {1, 97}},
         {1000, 21, 1000},
         [] {
             EXPECT_EQ(VBattle::GetStateValue(1, 7, StateIndex::Value), 4);
             EXPECT_EQ(VBattle::GetStateValue(1, 7, StateIndex::Text), 98);
             EXPECT_EQ(VBattle::GetStateValue(1, 7, StateIndex::Actions), 8);
         }},
        {"火风暴 misses thrice",
         18,
         [] { skill(A(), 6, 50, 80); },
         {800, 800, 800},
         "",
         {{1, 65}, {1, 64}, {1, 65}, {1, 64}, {1, 65}, {1, 64}},
         {1000, 1000, 1000},
         nullptr},
        // L 22, chance 83 held at 80; 120 / 12 + 220 / 12 = 28: 14 + Random(14);
        // life 80 in steps of 20.
        {"寒冰弹 freezes",
         19,
         [] {
             skill(A(), 6, 51, 45);
             A()[W::Magic] = 120;
         },
         {0, 6, 199},
         "",
         {{1, 69}, {1, 76}},
         {1000, 14, 1000},
         [] { EXPECT_EQ(VBattle::GetStateValue(1, 4, StateIndex::Actions), 4); }},
        // Half of 80; no magic added is spent.
        {"冰凌剑",
         21,
         [] {
             skill(A(), 6, 51, 150);
             A()[W::PullMagic] = 7;
             A()[W::Magic] = 100;
         },
         {399},
         "",
         {{1, 79}, {1, 80}},
         {1000},
         [] {
             EXPECT_EQ(VBattle::GetStateValue(1, 4, StateIndex::Actions), 6);
             EXPECT_EQ(VBattle::SearchSendingValue(0, W::Magic), 40);
         }},
        // L 90; 200 / 8 + 900 / 8 = 137: 68 + Random(68). The backlash of the
        // missed second cast is a fifth of the first cast's 70.
        {"暴风雪",
         22,
         [] {
             skill(A(), 6, 51, 180);
             A()[W::Magic] = 200;
             D()[W::Force] = 400;
         },
         {0, 2, 800, 199, 0, 0},
         "",
         {{1, 79}, {1, 73}, {1, 80}, {1, 79}, {1, 76}, {1, 77}, {1, 79}, {1, 72}, {1, 80}},
         {1000, 68, 1000, 1000, 1000, 68},
         [] {
             EXPECT_EQ(lives(1), (std::vector<int>{-30, 0}));
             EXPECT_EQ(lives(0), (std::vector<int>{-86}));
         }},
    };
    return cases;
}

TEST_F(Spells, EachSpellByTheDice) {
    for (const DiceCase& c : spellCases()) tryByTheDice(c, W::Magic);
}

TEST_F(Spells, TripleFireBurnsEveryWornItemAtPlayback) {
    // L 60, chance 80, tried at half.
    skill(A(), 6, 50, 120);
    skill(A(), 3, 48, 170);
    A()[W::Magic] = 100;
    D()[W::FirstGoods] = 39;
    D()[W::FirstGoods + 6] = 40;
    D()[W::Weapon] = 17;
    {
        ScriptedDice dice({400});
        EXPECT_EQ(VTrickData::DoTrick(17), "");
        EXPECT_EQ(told(), (Told{{1, 66}, {1, 68}}));
    }
    VBattle::InitSndMsg();
    ScriptedDice dice({399});
    EXPECT_EQ(VTrickData::DoTrick(17), "");
    EXPECT_EQ(told(), (Told{{1, 66}, {1, 67}}));
    EXPECT_EQ(D()[W::Weapon], 17);
    VBattle::Flush();
    EXPECT_EQ(D()[W::FirstGoods], 0);
    EXPECT_EQ(D()[W::FirstGoods + 6], 0);
    EXPECT_EQ(D()[W::Weapon], 0);
}

}  // namespace
