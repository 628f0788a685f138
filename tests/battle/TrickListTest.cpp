// Which special moves a side may use, and the person's use of them.

#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "battle/VTrickData.h"

namespace {

using W = BattlePlayer;

constexpr int kBlade = 11, kSword = 17, kStaff = 21, kWhip = 22;

struct Skill {
    int slot, id, level;
};
struct ListCase {
    std::vector<Skill> skills;
    int weapon;
    std::vector<int> tricks;
};

class TrickList : public BattleTest {
  protected:
    std::vector<int> listed(const ListCase& c) {
        blankSides();
        for (const Skill& s : c.skills) {
            side(0)[W::SkillWord(s.slot)] = s.id;
            side(0)[W::SkillWord(s.slot) + 1] = s.level;
        }
        side(0)[W::Weapon] = c.weapon;
        VTrickData::LoadTricks(0);
        return std::vector<int>(VBattle::PlayersTricks[0],
                                VBattle::PlayersTricks[0] + VBattle::GetTricksCount(0));
    }
};

TEST_F(TrickList, ByInnerSkillWeaponClassAndSpellSkill) {
    const ListCase cases[] = {
        {{{3, 14, 1}}, 0, {23}},
        // 化掌为刀 wants bare hands; the blade moves want the palm or the
        // blade hand at 10.
        {{{3, 14, 1}, {1, 11, 1}, {0, 12, 1}}, kBlade, {24, 36}},
        {{{3, 14, 1}, {1, 11, 1}, {0, 13, 10}}, kBlade, {24, 36}},
        {{{3, 14, 1}, {1, 11, 1}, {0, 13, 9}}, kBlade, {}},
        {{{3, 14, 1}, {1, 11, 1}, {0, 12, 1}}, kSword, {}},
        {{{3, 20, 1}}, 0, {6}},
        {{{3, 20, 1}, {1, 17, 1}}, kWhip, {6, 7}},
        {{{3, 20, 1}, {1, 18, 1}}, kBlade, {6, 8}},
        {{{3, 20, 1}, {1, 18, 1}}, kWhip, {6}},
        {{{3, 25, 1}, {1, 23, 1}}, kStaff, {1, 2, 0}},
        {{{3, 25, 1}, {1, 23, 1}}, 0, {1, 2}},
        {{{3, 26, 1}, {1, 29, 1}}, kBlade, {25, 26, 27, 28}},
        {{{3, 32, 1}, {0, 31, 1}}, 0, {29, 30, 31, 32}},
        {{{3, 32, 1}, {0, 31, 1}, {1, 30, 1}}, kSword, {33, 34, 35}},
        {{{3, 32, 1}, {0, 31, 0}}, 0, {}},
        {{{3, 36, 1}, {1, 38, 1}}, kSword, {3, 4}},
        {{{3, 36, 1}, {0, 39, 1}}, 0, {3, 5}},
        {{{3, 45, 1}, {0, 43, 1}}, 0, {9, 37, 38, 10}},
        {{{3, 45, 1}, {0, 43, 1}}, kSword, {9, 37, 38}},
        {{{3, 7, 100}}, 0, {}},
        // Spells follow the moves; 13 and 17 only with inner skill 48 at 1 or more.
        {{{3, 36, 1}, {6, 52, 1}}, 0, {3, 11, 12, 14}},
        {{{3, 48, 1}, {6, 52, 1}}, 0, {11, 12, 13, 14}},
        {{{3, 48, 1}, {6, 50, 1}}, 0, {15, 16, 17, 18}},
        {{{3, 48, 0}, {6, 50, 1}}, 0, {15, 16, 18}},
        {{{6, 51, 1}}, 0, {19, 20, 21, 22}},
        {{{3, 26, 1}, {1, 29, 1}, {6, 51, 1}}, kBlade, {25, 26, 27, 28, 19, 20, 21, 22}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(listed(c), c.tricks) << "inner " << c.skills[0].id << " weapon " << c.weapon;
        // Unused entries are 255.
        EXPECT_EQ(VBattle::PlayersTricks[0][c.tricks.size()], 255);
    }
}

TEST_F(TrickList, ThePersonUsesAMoveThatIsDoneAndPaysAtPlayback) {
    // 冰心决 at 120: protection 50 for 6 actions; 100 - 80 left.
    side(1)[W::SkillWord(3)] = 36;
    side(1)[W::SkillWord(3) + 1] = 120;
    side(1)[W::Force] = 100;
    VBattle::CurrentPlayer = 1;
    ScriptedDice dice({0, 0});
    VBattle::RivalDo();
    // The 30 % roll, then the pick among the one listed move; no blow.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{1000, 1}));
    EXPECT_EQ(VBattle::recvMsg[BattleMsg::Trick], 3);
    EXPECT_EQ(side(1)[W::Force], 20);
    // Started, then ticked once at the end of its own action.
    EXPECT_EQ(VBattle::GetStateValue(1, 6, StateIndex::Value), 50);
    EXPECT_EQ(VBattle::GetStateValue(1, 6, StateIndex::Actions), 5);
    ASSERT_FALSE(BUI::Told.empty());
    EXPECT_EQ(BUI::Told[0].kind, 1);
    EXPECT_EQ(BUI::Told[0].id, 43);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
}

TEST_F(TrickList, ThePersonStrikesWhenTheRollFails) {
    side(1)[W::SkillWord(3)] = 36;
    side(1)[W::SkillWord(3) + 1] = 120;
    side(1)[W::Force] = 100;
    VBattle::CurrentPlayer = 1;
    ScriptedDice dice({300});
    VBattle::RivalDo();
    ASSERT_GE(dice.Draws().size(), 2u);
    EXPECT_EQ(dice.Draws()[0], 1000);
    EXPECT_EQ(dice.Draws()[1], 16);  // the blow's body part, no pick
    EXPECT_EQ(VBattle::recvMsg[BattleMsg::Trick], -1);
    EXPECT_EQ(VBattle::GetStateValue(1, 6, StateIndex::Actions), 0);
}

TEST_F(TrickList, ThePersonStrikesWhenItHasNoMoveOrItsMoveIsRefused) {
    struct Case {
        std::string name;
        int innerSkill;
        std::vector<int> firstDraws;  // the 30 % roll, the pick if any, the blow's body part
    };
    const Case cases[] = {
        // Nothing listed: the roll is made all the same.
        {"nothing listed", 255, {1000, 16}},
        // 冰心决 listed but 79 inner force is one short: refused unseen.
        {"refused", 36, {1000, 1, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blankSides();
        VBattle::ResetRound();
        BUI::Told.clear();
        side(1)[W::SkillWord(3)] = c.innerSkill;
        side(1)[W::SkillWord(3) + 1] = 120;
        side(1)[W::Force] = 79;
        VBattle::CurrentPlayer = 1;
        ScriptedDice dice({0, 0});
        VBattle::RivalDo();
        ASSERT_GE(dice.Draws().size(), c.firstDraws.size());
        EXPECT_EQ(std::vector<int>(dice.Draws().begin(), dice.Draws().begin() + c.firstDraws.size()),
                  c.firstDraws);
        // No state, no narration of the move and nothing paid.
        EXPECT_EQ(VBattle::GetStateValue(1, 6, StateIndex::Actions), 0);
        ASSERT_FALSE(BUI::Told.empty());
        EXPECT_EQ(BUI::Told[0].kind, 0);
        for (const BUI::ToldText& t : BUI::Told) EXPECT_FALSE(t.kind == 1 && t.id == 43);
        EXPECT_EQ(side(1)[W::Force], 79);
        EXPECT_EQ(VBattle::CurrentPlayer, 0);
    }
}

}  // namespace
