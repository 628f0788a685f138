// Every special move's cost and requirements, in the order they are tested,
// with the refusal each gives; a refusal pays nothing.

#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "battle/VTrickData.h"

namespace {

using W = BattlePlayer;

// A skill in a battle slot at a least level; kHolds: the slot holding it at
// any level.
constexpr int kHolds = -1;
struct Need {
    int slot, skill, least;
};
struct NeedRow {
    int trick;
    int cost;
    std::vector<Need> needs;
};

// By hand from the move tables. Row 23 has two sets, chosen by the skill in slot 0.
const std::vector<NeedRow>& needRows() {
    static const std::vector<NeedRow> rows = {
        {0, 200, {{3, 25, 120}, {1, 23, 120}}},
        {1, 75, {{3, 25, 90}}},
        {2, 75, {{3, 25, 120}}},
        {3, 80, {{3, 36, 90}}},
        {4, 180, {{3, 36, 90}, {1, 38, 90}}},
        {5, 160, {{3, 36, 150}, {0, 39, 90}}},
        {6, 100, {{3, 20, 90}}},
        {7, 175, {{3, 20, 120}, {1, 17, 120}}},
        {8, 160, {{3, 20, 150}, {1, 18, 150}}},
        {9, 80, {{3, 45, 150}}},
        {10, 165, {{3, 45, 150}}},
        {11, 20, {{6, 52, 37}}},
        {12, 30, {{6, 52, 37}}},
        {13, 50, {{6, 52, 120}, {3, 48, 135}}},
        {14, 80, {{6, 52, 180}}},
        {15, 20, {{6, 50, 52}}},
        {16, 30, {{6, 50, 80}}},
        {17, 100, {{6, 50, 120}, {3, 48, 170}}},
        {18, 80, {{6, 50, 80}}},
        {19, 20, {{6, 51, 45}}},
        {20, 30, {{6, 51, 90}}},
        {21, 60, {{6, 51, 150}}},
        {22, 90, {{6, 51, 180}}},
        {23, 80, {{0, 12, 105}, {3, 14, 105}}},
        {23, 80, {{0, 13, 135}, {3, 14, 135}}},
        {24, 150, {{1, 11, 105}, {3, 14, 105}, {0, 12, 1}}},
        {25, 100, {{3, 26, 90}}},
        {26, 190, {{3, 26, 110}}},
        {27, 180, {{3, 26, 120}, {1, 29, 90}}},
        {28, 100, {{3, 26, 120}, {1, 29, 120}}},
        {29, 150, {{3, 32, 90}, {0, 31, 90}}},
        {30, 150, {{3, 32, 105}, {0, 31, 105}}},
        {31, 120, {{3, 32, 150}, {0, 31, 150}}},
        {32, 160, {{3, 32, 180}, {0, 31, 180}}},
        {33, 70, {{3, 32, 120}, {1, 30, 120}}},
        {34, 110, {{3, 32, 120}, {1, 30, 120}}},
        {35, 180, {{3, 32, 180}, {1, 30, 180}}},
        {36, 200, {{1, 11, 135}, {3, 14, 105}, {0, 13, 105}}},
        {37, 180, {{3, 45, 180}}},
        {38, 160, {{3, 45, 150}, {0, 44, kHolds}}},
    };
    return rows;
}

class TrickNeeds : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        VBattle::CurrentPlayer = 0;
        side(0)[W::Strength] = 33;
        // The other side is stunned, so every blow lands and no dice decide it.
        VBattle::SetStateValue(1, 4, StateIndex::Actions, 19);
    }
    static bool isSpell(int trick) { return trick >= 11 && trick <= 22; }
    // Needs before `failFrom` met, the others one level short (or another
    // skill in the slot for kHolds).
    void give(const NeedRow& row, size_t failFrom) {
        for (size_t i = 0; i < row.needs.size(); ++i) {
            const Need& n = row.needs[i];
            const bool met = i < failFrom;
            const int least = n.least == kHolds ? 0 : n.least;
            side(0)[W::SkillWord(n.slot)] = n.least == kHolds && !met ? 255 : n.skill;
            side(0)[W::SkillWord(n.slot) + 1] = met ? least : std::max(least - 1, 0);
        }
    }
    void purse(const NeedRow& row, int amount) {
        side(0)[isSpell(row.trick) ? W::Magic : W::Force] = amount;
        side(0)[isSpell(row.trick) ? W::Force : W::Magic] = 0;
    }
    std::string perform(int trick) {
        VBattle::InitSndMsg();
        for (int s = 0; s < 8; ++s) {
            VBattle::SetStateValue(0, s, StateIndex::Actions, 0);
            if (s != 4) VBattle::SetStateValue(1, s, StateIndex::Actions, 0);
        }
        ScriptedDice dice;
        return VTrickData::DoTrick(trick);
    }
    static std::string refusal(const Need& n) {
        return n.least == kHolds ? "你还未学过鹰爪功" : VTrickData::NotEnoughLevel(n.skill);
    }
};

TEST_F(TrickNeeds, TheNamedSkillsRefuseByName) {
    EXPECT_EQ(VTrickData::NotEnoughLevel(36), "你的雪山内功修为不够");
    EXPECT_EQ(VTrickData::NotEnoughLevel(95), "你的武功修为不够");
    EXPECT_EQ(VTrickData::NotEnoughLevel(-1), "你的武功修为不够");
}

TEST_F(TrickNeeds, CostFirstThenEachNeedInOrder) {
    for (const NeedRow& row : needRows()) {
        SCOPED_TRACE("move " + std::to_string(row.trick));
        const std::string poor = isSpell(row.trick) ? "你的法力不足" : "你的内力不足";
        // One short of the cost is refused before any need is looked at.
        give(row, 0);
        purse(row, row.cost - 1);
        EXPECT_EQ(perform(row.trick), poor);
        EXPECT_EQ(VBattle::sndMsg[BattleMsg::Trick], row.trick);
        EXPECT_EQ(VBattle::sndPos, 0);
        // From each need on all short: that need's refusal, nothing queued.
        purse(row, row.cost);
        for (size_t i = 0; i < row.needs.size(); ++i) {
            give(row, i);
            EXPECT_EQ(perform(row.trick), refusal(row.needs[i])) << "need " << i;
            EXPECT_EQ(VBattle::sndPos, 0);
        }
        // Every need met at its least level, the cost exactly in hand: done,
        // and the purse is queued positive at what is left.
        give(row, row.needs.size());
        EXPECT_EQ(perform(row.trick), "");
        EXPECT_EQ(VBattle::SearchSendingValue(0, isSpell(row.trick) ? W::Magic : W::Force), 0);
        purse(row, row.cost + 7);
        EXPECT_EQ(perform(row.trick), "");
        EXPECT_EQ(VBattle::SearchSendingValue(0, isSpell(row.trick) ? W::Magic : W::Force), 7);
    }
}

TEST_F(TrickNeeds, MeteorThrowNeedsStrengthAbove32) {
    const NeedRow& row = needRows()[0];
    give(row, row.needs.size());
    purse(row, 200);
    side(0)[W::Strength] = 32;
    EXPECT_EQ(perform(0), "臂力不够,无法使用绝招");
    EXPECT_EQ(VBattle::sndPos, 0);
    side(0)[W::Strength] = 33;
    EXPECT_EQ(perform(0), "");
    // Its own weapon is gone whatever the throw meets.
    EXPECT_EQ(VBattle::SearchSendingValue(0, W::Weapon), VBattle::DestroyGoods);
}

TEST_F(TrickNeeds, TheBaseSkillCountsHalfTowardTheLevel) {
    // 冰心决 needs 90: 70 of its own and a base pair of 40 make 90.
    side(0)[W::SkillWord(3)] = 36;
    side(0)[W::SkillWord(3) + 1] = 70;
    side(0)[W::BaseWord(3)] = 0;
    side(0)[W::BaseWord(3) + 1] = 39;
    side(0)[W::Force] = 80;
    EXPECT_EQ(perform(3), "你的雪山内功修为不够");
    side(0)[W::BaseWord(3) + 1] = 40;
    EXPECT_EQ(perform(3), "");
    EXPECT_EQ(VTrickData::CheckSkillLevel(0, 3, 36, 90), 90);
    EXPECT_EQ(VTrickData::CheckSkillLevel(0, 3, 36, 91), -1);
    EXPECT_EQ(VTrickData::CheckSkillLevel(0, 3, 25, 1), -1);
}

}  // namespace
