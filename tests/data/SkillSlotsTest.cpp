/*
 * Checks how VPlayer finds, creates and prepares skill slots. GetSkillPos finds a skill or makes a
 * slot at level 0, GetNewSkill makes one that starts at level 1, and UpdateSkillPoint rolls the
 * points needed for the next level. The rolls come from ScriptedDice, which also records the bound
 * of each draw, so the tests can tell how often the dice were used.
 */
#include "GameTest.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"

namespace {

class SkillSlots : public GameTest {
  protected:
    static void fill(int skillBase) {
        // VPlayer::SkillSlots is the number of slots, 32, not this fixture. As 32 is below 40 the
        // skills are all different and no slot stays free.
        for (int i = 0; i < VPlayer::SkillSlots; ++i) VPlayer::Skills[i] = {skillBase + i % 40, 1, 0, 0, 0};
    }
};

TEST_F(SkillSlots, GetSkillPosFindsOrMakesALevelZeroSlot) {
    VPlayer::Skills[0] = {30, 12, 3, 0, 40};
    EXPECT_EQ(VPlayer::GetSkillPos(30), 0);
    EXPECT_EQ(VPlayer::Skills[0].level, 12);
    EXPECT_EQ(VPlayer::GetSkillPos(31), 1);
    EXPECT_EQ(VPlayer::Skills[1].skill, 31);
    EXPECT_EQ(VPlayer::Skills[1].level, 0);
    EXPECT_EQ(VPlayer::Skills[1].need, 0);
    // A damaged slot number beyond the table counts as free.
    VPlayer::Skills[2] = {77, 5, 5, 0, 5};
    EXPECT_EQ(VPlayer::GetSkillPos(40), 2);
    EXPECT_EQ(VPlayer::Skills[2].level, 0);
}

// The answer 0 is also the true place of skill 30 here, so it does not show that the number asked
// for was a skill.
TEST_F(SkillSlots, GetSkillPosOfANonSkillAnswersSlotZeroAndChangesNothing) {
    VPlayer::Skills[0] = {30, 12, 3, 0, 40};
    for (int skill : {-1, 54, 255}) {
        EXPECT_EQ(VPlayer::GetSkillPos(skill), 0) << skill;
        EXPECT_EQ(VPlayer::Skills[0].skill, 30);
        EXPECT_EQ(VPlayer::Skills[1].skill, 255);
    }
}

TEST_F(SkillSlots, FullSlotsGiveMinusOne) {
    fill(10);  // skills 10..41
    EXPECT_EQ(VPlayer::GetSkillPos(50), -1);
    EXPECT_EQ(VPlayer::GetNewSkill(50), -1);
    // A full table only stops new skills; skill 12 is still found in slot 2.
    EXPECT_EQ(VPlayer::GetSkillPos(12), 2);
}

TEST_F(SkillSlots, GetNewSkillKeepsAnExistingSlotAndRollsANewOne) {
    ScriptedDice dice({7});
    VPlayer::Skills[0] = {22, 0, 3, 0, 15};  // a lesson broken off before the first level
    EXPECT_EQ(VPlayer::GetNewSkill(22), 0);
    EXPECT_EQ(VPlayer::Skills[0].level, 0);
    EXPECT_EQ(VPlayer::Skills[0].points, 3);
    EXPECT_EQ(VPlayer::GetNewSkill(16), 1);
    EXPECT_EQ(VPlayer::Skills[1].level, 1);
    EXPECT_EQ(VPlayer::Skills[1].need, 17);  // level 1: q = 9 / 20 = 0
    // There was one draw, with bound 16, for the new slot; finding skill 22 rolled nothing.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16}));
    // 255 would otherwise "find" the first empty slot, which the book rule then
    // turns into a level-1 slot of no skill.
    for (int skill : {54, 255, -3}) {
        EXPECT_EQ(VPlayer::GetNewSkill(skill), -1) << skill;
        EXPECT_EQ(VPlayer::Skills[2].skill, 255) << skill;
        EXPECT_EQ(VPlayer::Skills[2].level, 0) << skill;
    }
}

struct NeedCase {
    int comprehension;
    int level;
    int roll;
    int need;
};

// The quotient is q = (level + 2) * (level + 2) / comprehension, rounded down. A q of 0 gives 10 +
// roll, otherwise the need is 20 * q + roll. Level 20 with 40 gives 484 / 40 = 12, so 240 to 255.
TEST_F(SkillSlots, UpdateSkillPointRollsTheNeed) {
    const NeedCase cases[] = {
        {40, 0, 0, 10},                       // q = 4 / 40 = 0: 10 + roll
        {40, 0, 15, 25},   {40, 20, 0, 240},  // q = 484 / 40 = 12: 20 q + roll
        {40, 20, 15, 255}, {20, 0, 3, 13},    // 4 / 20 = 0
        {2, 0, 3, 43},                        // q = 2
        {0, 0, 3, 83},                        // no comprehension divides by 1
        {-6, 1, 3, 183},
    };
    for (const NeedCase& c : cases) {
        ScriptedDice dice({c.roll});
        VPlayer::pWUXING = c.comprehension;
        // The 9 points are there to show that a new need also sets the points back to 0.
        VPlayer::Skills[4] = {30, c.level, 9, 0, 0};
        VPlayer::UpdateSkillPoint(4);
        EXPECT_EQ(VPlayer::Skills[4].need, c.need) << c.comprehension << "/" << c.level;
        EXPECT_EQ(VPlayer::Skills[4].points, 0);
        EXPECT_EQ(dice.Draws(), (std::vector<int>{16}));
    }
    VPlayer::UpdateSkillPoint(-1);  // no slot: nothing happens
    VPlayer::UpdateSkillPoint(32);
}

}  // namespace
