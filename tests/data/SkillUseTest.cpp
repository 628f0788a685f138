/*
 * Checks what VPlayer does with learned skills: putting them into use, listing them for the
 * screens and losing them at death. UsedSkills holds skill numbers by kind, while ShowList holds
 * slot numbers, so the two must not be mixed up. The search methods leave their result in static
 * lists and return only a summary, which means that the next search overwrites the entries.
 */
#include <vector>

#include "GameTest.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"

namespace {

class SkillUse : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The slot numbers matter, since the list tests expect them as values. Slot 5 stays empty
        // between filled ones.
        VPlayer::Skills[0] = {31, 90, 0, 0, 0};  // unarmed special
        VPlayer::Skills[1] = {8, 40, 0, 0, 0};   // base parry
        VPlayer::Skills[2] = {30, 0, 0, 0, 0};   // weapon special, lesson broken off
        VPlayer::Skills[3] = {1, 50, 0, 0, 0};   // base unarmed
        VPlayer::Skills[4] = {15, 1, 0, 0, 0};   // lightness
        VPlayer::Skills[6] = {60, 9, 0, 0, 0};   // damaged slot: no skill
    }
};

// Skills 0 to 9 are refused and 10 is the first one accepted. Skill 10 is in no slot here, so
// UseSkill does not ask whether the skill was learned.
TEST_F(SkillUse, BaseSkillsAreNeverPutIntoUse) {
    VPlayer::UseSkill(31, 0);
    EXPECT_EQ(VPlayer::UsedSkills[0], 31);
    VPlayer::UseSkill(1, 0);
    EXPECT_EQ(VPlayer::UsedSkills[0], 31);
    VPlayer::UseSkill(9, 5);
    EXPECT_EQ(VPlayer::UsedSkills[5], 255);
    VPlayer::UseSkill(10, 5);
    EXPECT_EQ(VPlayer::UsedSkills[5], 10);
    VPlayer::UnUseSkill(0);
    EXPECT_EQ(VPlayer::UsedSkills[0], 255);
    // Kinds and skills outside the tables change nothing.
    VPlayer::UseSkill(31, 8);
    VPlayer::UseSkill(31, -1);
    VPlayer::UseSkill(60, 0);
    VPlayer::UnUseSkill(9);
    EXPECT_EQ(VPlayer::UsedSkills[0], 255);
}

TEST_F(SkillUse, ParryListAlsoHoldsTheSpecials) {
    VPlayer::UsedSkills[4] = 31;
    // The result packs the first slot found * 256 + the number of entries. The first argument is
    // the slot after which the search starts, -1 for the beginning.
    EXPECT_EQ(VPlayer::SearchSkillList(-1, 4), 0 * 256 + 3);
    EXPECT_EQ(VPlayer::ShowList[0].value, 0);
    EXPECT_EQ(VPlayer::ShowList[0].flag, 1);
    EXPECT_EQ(VPlayer::ShowList[1].value, 1);
    EXPECT_EQ(VPlayer::ShowList[1].flag, 0);
    // Slot 2 is listed although its skill is at level 0. Slot 3 is not, because a base skill of
    // another kind cannot parry.
    EXPECT_EQ(VPlayer::ShowList[2].value, 2);
    EXPECT_EQ(VPlayer::ShowList[3].value, 255);
    EXPECT_EQ(VPlayer::ShowList[3].flag, 255);
    // Starting after slot 0 leaves slots 1 and 2, so the result is 256 + 2 = 258.
    EXPECT_EQ(VPlayer::SearchSkillList(0, 4), 1 * 256 + 2);
}

TEST_F(SkillUse, ListsOfOtherKinds) {
    VPlayer::UsedSkills[0] = 31;
    EXPECT_EQ(VPlayer::SearchSkillList(-1, 0), 0 * 256 + 2);  // 31 and the base fist
    EXPECT_EQ(VPlayer::ShowList[1].value, 3);
    EXPECT_EQ(VPlayer::ShowList[1].flag, 0);
    EXPECT_EQ(VPlayer::SearchSkillList(-1, 2), 4 * 256 + 1);
    // Nothing follows slot 4. A plain 0 can only mean an empty list, because a hit has a count of
    // at least 1.
    EXPECT_EQ(VPlayer::SearchSkillList(4, 2), 0);
    EXPECT_EQ(VPlayer::SearchSkillList(-1, 6), 0);
    EXPECT_EQ(VPlayer::ShowList[0].value, 255);
}

TEST_F(SkillUse, SelfCultureListsTheLevelledSkillsInUse) {
    VPlayer::UsedSkills[0] = 31;
    VPlayer::UsedSkills[1] = 30;  // level 0: not listed
    VPlayer::UsedSkills[2] = 15;
    VPlayer::UsedSkills[3] = 32;  // inner force is not practised
    EXPECT_EQ(VPlayer::SearchSelfCultureSkills(), 2);
    // These entries carry the skill number and its level in the order of UsedSkills, not slot
    // numbers as in ShowList.
    EXPECT_EQ(VPlayer::LearnSkills[0].skill, 31);
    EXPECT_EQ(VPlayer::LearnSkills[0].level, 90);
    EXPECT_EQ(VPlayer::LearnSkills[1].skill, 15);
    EXPECT_EQ(VPlayer::LearnSkills[1].level, 1);
}

TEST_F(SkillUse, DeathCostsALevelOfEverySkill) {
    ScriptedDice dice({30});
    VPlayer::UsedSkills[2] = 15;
    VPlayer::Exp = 1001;
    VPlayer::SkillPoint = 1001;
    VPlayer::Luck = 50;
    VPlayer::Death();
    EXPECT_EQ(VPlayer::Skills[0].level, 89);
    EXPECT_EQ(VPlayer::Skills[2].skill, 30);   // level 0 stays as it was
    EXPECT_EQ(VPlayer::Skills[4].skill, 255);  // level 1 frees the slot
    EXPECT_EQ(VPlayer::Skills[4].level, 0);
    // Death frees the slot but leaves the skill marked as in use, so code reading UsedSkills must
    // expect a skill whose level is 0.
    EXPECT_EQ(VPlayer::UsedSkills[2], 15);
    EXPECT_EQ(VPlayer::GetSkillLevel(15), 0);
    // A tenth is lost, rounded down: 1001 - 100 = 901. Skill points are halved, 1001 / 2 = 500,
    // and luck drops by the roll, 50 - 30 = 20.
    EXPECT_EQ(VPlayer::Exp, 901);
    EXPECT_EQ(VPlayer::SkillPoint, 500);
    EXPECT_EQ(VPlayer::Luck, 20);
    EXPECT_EQ(dice.Draws(), (std::vector<int>{60}));
}

// Exp and SkillPoint are cut only above 1000, so exactly 1000 stays whole. Luck would be 10 - 59
// and is held at 0.
TEST_F(SkillUse, DeathPenaltiesAtTheirThresholds) {
    ScriptedDice dice({59});
    VPlayer::Exp = 1000;
    VPlayer::SkillPoint = 1000;
    VPlayer::Luck = 10;
    VPlayer::Death();
    EXPECT_EQ(VPlayer::Exp, 1000);
    EXPECT_EQ(VPlayer::SkillPoint, 1000);
    EXPECT_EQ(VPlayer::Luck, 0);
}

}  // namespace
