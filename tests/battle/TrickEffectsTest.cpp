// What each special move paid with inner force does, under scripted dice:
// the texts it tells, the states it starts, the values it queues and the
// bound of every draw, in order.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TrickTestKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"

namespace {

using W = BattlePlayer;
using State = std::array<int, 5>;

constexpr int kBlade = 11, kSword = 17;
// What DoTrick returns when a state the move needs is still running; an accepted move returns an
// empty string.
const std::string kTooSoon = "你使用绝招太快了";

// Makes a state count as running by writing its action count alone. Unlike SetState it queues
// nothing, so the expected queues below hold only what the move itself did.
void activate(int side, int state) {
    VBattle::SetStateValue(side, state, StateIndex::Actions, 5);
}
// The five words in order: the value first, the text told while it runs third, the text told at
// its end fourth, the actions left last. -1 marks a word without a value.
State state(int side, int s) {
    State out{};
    for (int i = 0; i < 5; ++i) out[i] = VBattle::GetStateValue(side, s, i);
    return out;
}
// Looks through the whole queue for one exact triple, wherever it stands, so order and repeats
// don't matter here. Life is queued negated (70 left is -70), and the caller has to pass it that
// way.
bool queued(int side, int word, int value) {
    for (const auto& t : queuedTriples())
        if (t[0] == side && t[1] == word && t[2] == value) return true;
    return false;
}
// The move texts told, which name the move of each blow.
std::vector<int> moveTexts() {
    // Kind 0 alone is kept, in the order told. The move's own announcement (kind 1) and the harm
    // texts (kind 2) drop out, so one entry remains for each blow that tells its move.
    std::vector<int> out;
    for (const auto& t : told())
        if (t.first == 0) out.push_back(t.second);
    return out;
}

// A holds 1000 inner force unless a case says otherwise; the other side has none.
const std::vector<DiceCase>& effectCases() {
    // A row reads: name, move number, setup, scripted rolls, expected return text, texts told as
    // kind and number, the bound of each draw, and a final check that may be null. Chances are
    // percentages rolled with Random(1000), so a chance of 60 succeeds on 599 and fails on 600;
    // the paired rows sit on either side of that edge.
    static const std::vector<DiceCase> cases = {
        // 21 + Random((120 - 90) / 3)
        {"雷动九天",
         1,
         [] { skill(A(), 3, 25, 120); },
         {4},
         "",
         {{1, 12}},
         {10},
         [] {
             // The bound is (120 - 90) / 3 = 10 and the scripted 4 gives 21 + 4 = 25.
             EXPECT_EQ(state(0, 1), (State{25, -1, -1, -1, 10}));
         }},
        // 14 + Random((128 - 120) / 4)
        {"红莲出世",
         2,
         [] { skill(A(), 3, 25, 128); },
         {1},
         "",
         {{1, 13}},
         {2},
         [] {
             // (128 - 120) / 4 leaves a bound of 2, so the value is 14 or 15; the roll of 1 gives
             // 15.
             EXPECT_EQ(state(0, 0), (State{15, -1, -1, -1, 10}));
         }},
        {"冰心决",
         3,
         [] { skill(A(), 3, 36, 120); },
         {},
         "",
         {{1, 43}},
         {},
         [] {
             // State 6 is the one GetBaseProtect reads. After its 6 actions the end text 44 is
             // told.
             EXPECT_EQ(state(0, 6), (State{50, -1, -1, 44, 6}));
         }},
        {"三花",
         6,
         [] { skill(A(), 3, 20, 140); },
         {},
         "",
         {{1, 4}},
         {},
         [] {
             // Both states run out at the same tick, but just the first carries an end text, so
             // the end is told once.
             EXPECT_EQ(state(0, 2), (State{30, -1, -1, 5, 8}));
             EXPECT_EQ(state(0, 3), (State{15, -1, -1, -1, 8}));
         }},
        // The dodge state still on: agility is started, the move refused unpaid.
        {"三花 too soon",
         6,
         [] {
             skill(A(), 3, 20, 140);
             activate(0, 3);
         },
         {},
         kTooSoon,
         {},
         {},
         [] {
             EXPECT_EQ(state(0, 2), (State{30, -1, -1, 5, 8}));
             // NothingPending shows that no cost was queued, although the first state was already
             // started before the second refused.
             EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), VBattle::NothingPending);
         }},
        {"变熊术",
         9,
         [] { skill(A(), 3, 45, 160); },
         {},
         "",
         {{1, 55}},
         {},
         [] {
             EXPECT_EQ(state(0, 6), (State{80, -1, -1, 56, 8}));
         }},
        {"化掌为刀 palm",
         23,
         [] {
             skill(A(), 0, 12, 130);
             skill(A(), 3, 14, 105);
         },
         {},
         "",
         {{1, 0}},
         {},
         [] {
             // Palm skill 12 gives the smaller pair of values, 9 and 30; the next case, with skill
             // 13 and higher levels, gives 18 and 70. The end text is again on one of the two
             // states only.
             EXPECT_EQ(state(0, 0), (State{9, -1, -1, 1, 10}));
             EXPECT_EQ(state(0, 1), (State{30, -1, -1, -1, 10}));
         }},
        {"化掌为刀 blade hand",
         23,
         [] {
             skill(A(), 0, 13, 150);
             skill(A(), 3, 14, 135);
         },
         {},
         "",
         {{1, 0}},
         {},
         [] {
             EXPECT_EQ(state(0, 0), (State{18, -1, -1, 1, 10}));
             EXPECT_EQ(state(0, 1), (State{70, -1, -1, -1, 10}));
         }},
        {"化掌为刀 too soon",
         23,
         [] {
             skill(A(), 0, 13, 150);
             skill(A(), 3, 14, 135);
             // Only the second of the two states is blocked. The first is started before the
             // refusal and keeps its 18.
             activate(0, 1);
         },
         {},
         kTooSoon,
         {},
         {},
         [] { EXPECT_EQ(state(0, 0)[0], 18); }},
        // (200 - 0) / 20 + 50 = 60
        {"忍术烟幕 hides",
         25,
         [] {
             skill(A(), 3, 26, 90);
             A()[W::Force] = 200;
             // The agility of 35 comes back as the value of the hit state, which the check below
             // reads.
             A()[W::Agility] = 35;
         },
         {599},
         "",
         {{1, 19}},
         {1000},
         [] {
             EXPECT_EQ(state(0, 0), (State{35, -1, -1, -1, 10}));
         }},
        {"忍术烟幕 fails",
         25,
         [] {
             skill(A(), 3, 26, 90);
             // The chance is 60 as before, so 600 is the lowest roll that fails. The failure tells
             // text 20 and then 19, and the state is never started.
             A()[W::Force] = 200;
         },
         {600},
         "",
         {{1, 20}, {1, 19}},
         {1000},
         [] { EXPECT_EQ(state(0, 0)[4], 0); }},
        // 2000 / 20 + 50 held at 99
        {"忍术烟幕 at most 99",
         25,
         [] {
             skill(A(), 3, 26, 90);
             // The sum would be 150; held at 99, it still lets a roll of 990 fail.
             A()[W::Force] = 2000;
         },
         {990},
         "",
         {{1, 20}, {1, 19}},
         {1000},
         nullptr},
        // Its hit state still on: told all the same, and paid.
        {"忍术烟幕 while hidden",
         25,
         [] {
             skill(A(), 3, 26, 90);
             A()[W::Force] = 200;
             // With state 0 running, the new start is refused, yet the move goes through: text 19
             // is told and 200 - 100 = 100 force is queued.
             activate(0, 0);
         },
         {0},
         "",
         {{1, 19}},
         {1000},
         [] { EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), 100); }},
        // Inner-force level 120 / 3
        {"忍法影分身",
         26,
         [] { skill(A(), 3, 26, 120); },
         {},
         "",
         {{1, 17}},
         {},
         [] {
             // 120 / 3 = 40 is the value. Text 101 belongs to the running state and text 18 to its
             // end.
             EXPECT_EQ(state(0, 5), (State{40, -1, 101, 18, 10}));
         }},
        {"忍法影分身 at most 80",
         26,
         [] { skill(A(), 3, 26, 300); },
         {},
         "",
         {{1, 17}},
         {},
         [] { EXPECT_EQ(state(0, 5)[0], 80); }},
        {"连字决",
         34,
         [] {
             skill(A(), 3, 32, 120);
             skill(A(), 1, 30, 120);
         },
         {},
         "",
         {{1, 26}},
         {},
         [] {
             // With the hit state free there is no draw; the dodge state is tried only when the
             // hit state is taken, as in the next case.
             EXPECT_EQ(state(0, 0), (State{10, -1, -1, 27, 10}));
         }},
        {"连字决 while the hit state is on",
         34,
         [] {
             skill(A(), 3, 32, 120);
             skill(A(), 1, 30, 120);
             activate(0, 0);
         },
         {2},
         "",
         {{1, 26}},
         {3},
         [] {
             // The value 14 is 12 plus the scripted 2, from a draw bounded by 3.
             EXPECT_EQ(state(0, 3), (State{14, -1, -1, -1, 10}));
         }},
        {"连字决 both on",
         34,
         [] {
             skill(A(), 3, 32, 120);
             skill(A(), 1, 30, 120);
             activate(0, 0);
             // The bound of 3 still shows up among the draws: the value is drawn before the dodge
             // state refuses, so a refused move can use up a roll.
             activate(0, 3);
         },
         {},
         kTooSoon,
         {},
         {3},
         nullptr},
        {"飞鹰召唤",
         37,
         [] { skill(A(), 3, 45, 180); },
         {33},
         "",
         {{1, 95}},
         {180},
         [] {
             // The state is put on the rival. Its value is the roll itself, whose bound of 180
             // equals the inner-force level set here. State 7 takes that value off life at each
             // tick, telling text 96.
             EXPECT_EQ(state(1, 7), (State{33, -1, 96, -1, 12}));
         }},
        {"变鹰术",
         38,
         [] {
             skill(A(), 3, 45, 150);
             skill(A(), 0, 44, 0);
         },
         {},
         "",
         {{1, 52}},
         {},
         [] {
             EXPECT_EQ(state(0, 2), (State{20, -1, -1, 53, 12}));
         }},

        // min(150 / 6, 40) = 25
        {"流星飞掷 kills",
         0,
         [] {
             skill(A(), 3, 25, 120);
             // This level sets the chance: 150 / 6 = 25, under the cap of 40, so rolls below 250
             // kill.
             skill(A(), 1, 23, 150);
             A()[W::Strength] = 33;
         },
         {249},
         "",
         {{1, 14}, {1, 15}},
         {1000},
         [] {
             // The caster's own weapon is used up whether the throw kills or misses. Only a kill
             // queues the rival's life and wound cap, both as 0.
             EXPECT_TRUE(queued(0, W::Weapon, VBattle::DestroyGoods));
             EXPECT_TRUE(queued(1, W::Life, 0));
             EXPECT_TRUE(queued(1, W::WoundCap, 0));
         }},
        {"流星飞掷 misses",
         0,
         [] {
             skill(A(), 3, 25, 120);
             skill(A(), 1, 23, 150);
             A()[W::Strength] = 33;
         },
         {250},
         "",
         {{1, 14}, {1, 16}},
         {1000},
         [] {
             EXPECT_TRUE(queued(0, W::Weapon, VBattle::DestroyGoods));
             // A queued 0 would be a kill, so the miss has to be checked against NothingPending
             // and not against 0.
             EXPECT_EQ(VBattle::SearchSendingValue(1, W::Life), VBattle::NothingPending);
         }},
        // 100 / 5 = 20
        {"神倒鬼跌 throws",
         5,
         [] {
             skill(A(), 3, 36, 150);
             skill(A(), 0, 39, 100);
         },
         {199},
         "",
         {{1, 46}, {1, 47}},
         {1000},
         [] {
             // Ticks come after the actions of both sides, so a stun of 4 on the side not acting
             // costs it two of its own turns.
             EXPECT_EQ(state(1, 4), (State{-1, -1, 99, -1, 4}));
         }},
        {"神倒鬼跌 fails",
         5,
         [] {
             skill(A(), 3, 36, 150);
             skill(A(), 0, 39, 100);
         },
         {200},
         "",
         {{1, 46}, {1, 48}},
         {1000},
         [] { EXPECT_EQ(state(1, 4)[4], 0); }},
        // min(150 / 3, 80) = 50
        {"落英缤纷 disarms",
         7,
         [] {
             skill(A(), 3, 20, 120);
             skill(A(), 1, 17, 150);
             // The rival's weapon picks the branch: an armed rival can lose it, an unarmed one is
             // stunned instead. The chance is 50 in both.
             D()[W::Weapon] = kSword;
         },
         {499},
         "",
         {{1, 4}, {1, 8}},
         {1000},
         [] { EXPECT_TRUE(queued(1, W::Weapon, VBattle::DestroyGoods)); }},
        {"落英缤纷 fails on an armed side",
         7,
         [] {
             skill(A(), 3, 20, 120);
             skill(A(), 1, 17, 150);
             // Failing against an armed rival stuns the caster for 4 actions; against an unarmed
             // one it is 3.
             D()[W::Weapon] = kSword;
         },
         {500},
         "",
         {{1, 4}, {1, 9}},
         {1000},
         [] { EXPECT_EQ(state(0, 4)[4], 4); }},
        {"落英缤纷 stuns the unarmed",
         7,
         [] {
             skill(A(), 3, 20, 120);
             skill(A(), 1, 17, 150);
         },
         {499},
         "",
         {{1, 4}, {1, 10}},
         {1000},
         [] { EXPECT_EQ(state(1, 4)[4], 4); }},
        {"落英缤纷 fails on the unarmed",
         7,
         [] {
             skill(A(), 3, 20, 120);
             skill(A(), 1, 17, 150);
         },
         {500},
         "",
         {{1, 4}, {1, 11}},
         {1000},
         [] { EXPECT_EQ(state(0, 4)[4], 3); }},
        // (400 - 100) / 20 + 50 = 65
        {"猛虎啸 stuns",
         10,
         [] {
             skill(A(), 3, 45, 150);
             // (400 - 100) / 20 + 50 = 65, so 649 is the highest roll that stuns and 650, in the
             // next case, the lowest that fails.
             A()[W::Force] = 400;
             D()[W::Force] = 100;
         },
         {649},
         "",
         {{1, 49}, {1, 50}},
         {1000},
         [] { EXPECT_EQ(state(1, 4)[4], 8); }},
        {"猛虎啸 fails",
         10,
         [] {
             skill(A(), 3, 45, 150);
             A()[W::Force] = 400;
             D()[W::Force] = 100;
         },
         {650},
         "",
         {{1, 49}, {1, 51}},
         {1000},
         nullptr},
        // (165 - 2000) / 20 + 50 is below 0: 1
        {"猛虎啸 against more force",
         10,
         [] {
             skill(A(), 3, 45, 150);
             A()[W::Force] = 165;
             // The chance is held at 1 and not at 0, so a roll of 9 still succeeds however strong
             // the rival is.
             D()[W::Force] = 2000;
         },
         {9},
         "",
         {{1, 49}, {1, 50}},
         {1000},
         nullptr},
        // (250 - 50) / 20 + 70 = 80; x = 10 + Random(250 / 5)
        {"震字决 shakes",
         29,
         [] {
             skill(A(), 3, 32, 90);
             skill(A(), 0, 31, 90);
             A()[W::Force] = 250;
             D()[W::Force] = 50;
         },
         {20, 799},
         "",
         {{1, 39}, {1, 40}},
         {50, 1000},
         [] {
             // The strength x is drawn before the chance: 10 + 20 = 30, and life 100 falls to 70.
             // Life is queued negated, the wound cap as a plain 70.
             EXPECT_TRUE(queued(1, W::Life, -70));
             EXPECT_TRUE(queued(1, W::WoundCap, 70));
         }},
        {"震字决 slips",
         29,
         [] {
             skill(A(), 3, 32, 90);
             skill(A(), 0, 31, 90);
             A()[W::Force] = 250;
             // A failed chance makes a third draw. Below 100 of 1000 the move merely slips; from
             // 100 on it turns back on the caster, as the next case shows with a roll of exactly
             // 100.
             D()[W::Force] = 50;
         },
         {20, 800, 99},
         "",
         {{1, 39}, {1, 42}},
         {50, 1000, 1000},
         nullptr},
        {"震字决 turns back",
         29,
         [] {
             skill(A(), 3, 32, 90);
             skill(A(), 0, 31, 90);
             A()[W::Force] = 250;
             D()[W::Force] = 50;
         },
         {20, 800, 100},
         "",
         {{1, 39}, {1, 41}},
         {50, 1000, 1000},
         [] { EXPECT_EQ(state(0, 4)[4], 4); }},
        // 80 again; x = 10 + Random(250 / 10)
        {"挤字决 drains",
         30,
         [] {
             skill(A(), 3, 32, 105);
             skill(A(), 0, 31, 105);
             A()[W::Force] = 250;
             D()[W::Force] = 50;
         },
         {5, 799},
         "",
         {{1, 29}, {1, 30}},
         {25, 1000},
         [] {
             // x = 10 + 5 = 15 comes off the rival's 50. The caster gets none of it: 250 less the
             // cost of 150 is the 100 expected.
             EXPECT_EQ(VBattle::SearchSendingValue(1, W::Force), 35);
             EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), 100);
         }},
        // A loses 15 / 2, then pays 150.
        {"挤字决 turns back",
         30,
         [] {
             skill(A(), 3, 32, 105);
             skill(A(), 0, 31, 105);
             A()[W::Force] = 250;
             // The caster's loss is halved in whole numbers, 15 / 2 = 7, and comes before the
             // cost: 250 - 7 - 150 = 93.
             D()[W::Force] = 50;
         },
         {5, 800, 100},
         "",
         {{1, 29}, {1, 31}},
         {25, 1000, 1000},
         [] { EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), 93); }},
        // min(180 / 3, 95) = 60; 1 + Random(12)
        {"乱环决",
         31,
         [] {
             skill(A(), 3, 32, 150);
             // 180 / 3 = 60 lets 599 succeed. Only then is the length of the stun drawn: 1 + 11 =
             // 12 actions.
             skill(A(), 0, 31, 180);
         },
         {599, 11},
         "",
         {{1, 33}, {1, 34}},
         {1000, 12},
         [] { EXPECT_EQ(state(1, 4)[4], 12); }},
        // 300 / 3 held at 95
        {"乱环决 at most 95",
         31,
         [] {
             skill(A(), 3, 32, 150);
             // 100 is held at 95, so 950 is the lowest roll that fails. The single bound in the
             // list shows that a failure draws no stun length.
             skill(A(), 0, 31, 300);
         },
         {950},
         "",
         {{1, 33}, {1, 35}},
         {1000},
         nullptr},
        // min(150 / 3, 90) = 50; 1 + Random(7)
        {"缠绵决",
         33,
         [] {
             skill(A(), 3, 32, 120);
             // The chance comes from this level, 150 / 3 = 50; the second roll gives a stun of 1 +
             // 6 = 7 actions.
             skill(A(), 1, 30, 150);
         },
         {499, 6},
         "",
         {{1, 23}, {1, 24}},
         {1000, 7},
         [] { EXPECT_EQ(state(1, 4)[4], 7); }},
    };
    return cases;
}

class TrickEffects : public TrickTest {
  protected:
    void SetUp() override {
        TrickTest::SetUp();
        A()[W::Force] = 1000;
    }
};

TEST_F(TrickEffects, EachMoveByTheDice) {
    // W::Force names the word these moves are paid from; the spells run through the same helper
    // with W::Magic.
    for (const DiceCase& c : effectCases()) tryByTheDice(c, W::Force);
}

// Blows against a stunned side, which every blow reaches; each blow tells
// the move it was made with.
class TrickBlows : public TrickEffects {
  protected:
    void SetUp() override {
        TrickEffects::SetUp();
        activate(1, 4);
        // The three life words are raised together, so a series of blows leaves the rival far from
        // dead and every expected move is told.
        D()[W::Life] = D()[W::WoundCap] = D()[W::MaxLife] = 10000;
    }
};

TEST_F(TrickBlows, OverrideMovesAreTheMovesTold) {
    skill(A(), 3, 26, 120);
    skill(A(), 1, 29, 90);
    {
        ScriptedDice dice;
        EXPECT_EQ(VTrickData::DoTrick(27), "");
        // The move's own text of kind 1 comes ahead of its blows.
        EXPECT_EQ(told().front(), (std::pair<int, int>{1, 21}));
        EXPECT_EQ(moveTexts(), (std::vector<int>{87, 88, 89}));
    }
    // Empties the queue so that told() and moveTexts() see just the next move; the sides and their
    // states stay as they are.
    VBattle::InitSndMsg();
    skill(A(), 3, 32, 180);
    skill(A(), 1, 30, 180);
    {
        ScriptedDice dice;
        EXPECT_EQ(VTrickData::DoTrick(35), "");
        EXPECT_EQ(told().front(), (std::pair<int, int>{1, 28}));
        EXPECT_EQ(moveTexts(), (std::vector<int>{101, 102, 103}));
        // The total told once more as one harm.
        EXPECT_EQ(told().back().first, 2);
    }
    VBattle::InitSndMsg();
    // Only this slot changes; the inner-force skill 32 at level 180 set above still serves this
    // move.
    skill(A(), 0, 31, 180);
    {
        ScriptedDice dice;
        EXPECT_EQ(VTrickData::DoTrick(32), "");
        EXPECT_EQ(moveTexts(), (std::vector<int>{121, 122}));
        EXPECT_EQ(told().back(), (std::pair<int, int>{1, 37}));
    }
}

TEST_F(TrickBlows, PalmMovesAreDrawnBeforeTheirBlows) {
    // 八卦刀影掌: move 8 + Random(6), then a plain blow of the palm skill in
    // use, whose first move is 8.
    skill(A(), 1, 11, 105);
    skill(A(), 3, 14, 105);
    skill(A(), 0, 12, 1);
    {
        ScriptedDice dice({3});
        EXPECT_EQ(VTrickData::DoTrick(24), "");
        ASSERT_GE(dice.Draws().size(), 2u);
        // The first draw picks the move, 8 + 3 = 11. The bound of 16 after it is the body part of
        // the first blow, so the move is settled before the blow begins.
        EXPECT_EQ(dice.Draws()[0], 6);
        EXPECT_EQ(dice.Draws()[1], 16);
        EXPECT_EQ(told().front(), (std::pair<int, int>{1, 2}));
        EXPECT_EQ(moveTexts(), (std::vector<int>{11, 8}));
    }
    // 八阵刀影掌: two blows of 14 + Random(9) each, then the blade hand's first
    // move.
    VBattle::InitSndMsg();
    skill(A(), 1, 11, 135);
    skill(A(), 0, 13, 105);
    {
        ScriptedDice dice({5});
        EXPECT_EQ(VTrickData::DoTrick(36), "");
        EXPECT_EQ(dice.Draws()[0], 9);
        // The scripted 5 gives 14 + 5 = 19. The second drawn blow gets a 0 and so 14, which is
        // also the first move of the blade hand, hence the repeat.
        EXPECT_EQ(moveTexts(), (std::vector<int>{19, 14, 14}));
    }
}

TEST_F(TrickBlows, BareHandedBlowsLeaveTheWeaponInHand) {
    // 柳浪闻莺: two blows with bare fists, then one with the sword.
    skill(A(), 3, 20, 150);
    skill(A(), 1, 18, 150);
    A()[W::Weapon] = kSword;
    ScriptedDice dice;
    EXPECT_EQ(VTrickData::DoTrick(8), "");
    const std::vector<int> moves = moveTexts();
    ASSERT_EQ(moves.size(), 3u);
    // 228 is the move told for a blow with bare fists, even though the sword is still the weapon
    // set on the side.
    EXPECT_EQ(moves[0], 228);
    EXPECT_EQ(moves[1], 228);
    EXPECT_NE(moves[2], 228);
    // The sword must be back, or still there, after the bare-handed blows; otherwise the third
    // blow and later actions would go without it.
    EXPECT_EQ(A()[W::Weapon], kSword);
}

TEST_F(TrickBlows, SnowFlakesStrikeMoreWithTheStoryFlag) {
    // (120 - 90) / 30 + 2 blows, one more with the flag up.
    skill(A(), 3, 36, 90);
    skill(A(), 1, 38, 120);
    for (int flag : {0, 1}) {
        VBattle::InitSndMsg();
        VCore::SaveStory[SaveWord::ExtraBlow] = flag;
        ScriptedDice dice;
        EXPECT_EQ(VTrickData::DoTrick(4), "");
        // 30 / 30 + 2 = 3 blows, and 4 with the flag at 1. The queue is emptied on each pass, so
        // the counts don't add up.
        EXPECT_EQ(moveTexts().size(), 3u + flag);
        EXPECT_EQ(told().front(), (std::pair<int, int>{1, 45}));
        EXPECT_EQ(told().back().first, 2);
    }
}

TEST_F(TrickBlows, WindSlashAddsSeventyAndTellsItsHarmAgain) {
    // Strength 20 + force 150 / 10 = attack 35; move 228 adds 10 and wounds 5;
    // + 70: 115 against life 300.
    blankSides();
    // Comes after blankSides, which prepares both sides afresh; the stun makes sure the blow lands
    // and no hit roll appears among the draws.
    activate(1, 4);
    D()[W::Life] = D()[W::WoundCap] = D()[W::MaxLife] = 300;
    skill(A(), 3, 26, 120);
    skill(A(), 1, 29, 120);
    A()[W::Strength] = 20;
    A()[W::Force] = 150;
    // 999 is there to miss the critical roll, which would change the damage; the other rolls are
    // 0.
    ScriptedDice dice({0, 0, 0, 999, 0});
    EXPECT_EQ(VTrickData::DoTrick(28), "");
    // Body part, both moves, the critical roll (missed), the harm text roll.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16, 5, 5, 1000, 1000}));
    // Life 185 leaves status 9 - 185 / 30 = 3: bare-handed 40, blade 50;
    // 115 is 38 percent: blade harm 38 / 25 + 26.
    const std::vector<std::vector<int>> expected = {
        {-4, 0, 1},
        {0, 4, 50},
        {-1, 228, 1},
        {1, 1, -185},
        {1, 2, 295},
        {-3, 7 + 256 * 40, 1},
        {-3, 27 + 256 * 50, 1},
    };
    // The whole queue is compared, so order counts too. A text of kind k is stored as -(k + 1): -4
    // is kind 3, -1 the move, -3 a harm text. The force left is 50 of 150, life 300 - 115 = 185
    // and the wound cap 300 - 5 = 295. The last text is 38 / 25 + 26 = 27.
    EXPECT_EQ(queuedTriples(), expected);
}

TEST_F(TrickBlows, TheCostIsPaidFromWhatTheBlowsLeftAndTakenAtOnce) {
    // 旋风三连斩 with 10 force added: three blows leave 1000 - 30 pending
    // for later, the cost of 180 replaces it with 790 at once.
    skill(A(), 3, 26, 120);
    skill(A(), 1, 29, 90);
    A()[W::PullPower] = 10;
    ScriptedDice dice;
    EXPECT_EQ(VTrickData::DoTrick(27), "");
    int forceTriples = 0;
    for (const auto& t : queuedTriples())
        if (t[0] == 0 && t[1] == W::Force) ++forceTriples;
    // One triple means the cost replaced the pending value rather than joining it. It was worked
    // out from the pending 970, not the 1000 still held: 970 - 180 = 790.
    EXPECT_EQ(forceTriples, 1);
    EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), 790);
    VBattle::Flush();
    // After the playback the side holds the same 790, so neither the 30 nor the cost is taken
    // twice.
    EXPECT_EQ(A()[W::Force], 790);
}

}  // namespace
