/*
 * Checks how a skill grows by lessons from a teacher and by practising alone, through
 * VPlayer::LearnSkill and VPlayer::PracticeSkill. Both calls take a slot of VPlayer::Skills, read
 * and change static VPlayer fields, and answer with a number: 0 for progress, -1 for no such
 * skill, and other codes for refusals or a gained level. Because the state is static, each test
 * writes the fields its rule depends on before the call and reads them back afterwards. The codes
 * differ between the two calls: a level gain is 5 for a lesson but 6 for practice.
 */
#include "GameTest.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"

namespace {

// One lesson: the slot and purse before it, the returned code, and the values expected afterwards.
// The rows are filled by position, so a new field has to be added to every row at the same place.
struct LearnCase {
    const char* what;
    // Points gather towards need. A lesson that finds points at or above need turns them into a
    // level instead of adding more.
    int skill, level, points, need;
    // The teacher's level is a ceiling: a pupil at level 10 with a teacher of level 10 is already
    // refused with 4.
    int exp, potential, money, teacher;
    int result;
    int levelAfter, pointsAfter, potentialAfter, moneyAfter;
};

class Learning : public GameTest {};

// Several rows break or meet two conditions at once to pin which check comes first. With 25 of 25
// points and no potential the answer is 5, not 2, so a finished level is granted before potential
// is asked for. With 20 of 25 points the same empty potential gives 2.
TEST_F(Learning, StepsInTheOrderOfTheirChecks) {
    const LearnCase cases[] = {
        {"teacher's level reached", 30, 10, 0, 50, 1000, 5, 100, 10, 4, 10, 0, 5, 100},
        {"too little experience", 30, 10, 0, 50, 399, 5, 100, 20, 1, 10, 0, 5, 100},
        {"just enough experience", 30, 10, 0, 50, 400, 5, 100, 20, 0, 10, 4, 5, 100},
        {"level 0 needs no experience", 30, 0, 0, 50, 0, 5, 100, 20, 0, 0, 4, 5, 100},
        {"overshoot is cut to the need", 30, 3, 28, 25, 1000, 5, 100, 20, 0, 3, 25, 5, 100},
        {"need reached", 30, 3, 25, 25, 1000, 5, 100, 20, 5, 4, 0, 5, 100},
        {"level gained without potential", 30, 3, 25, 25, 1000, 0, 100, 20, 5, 4, 0, 0, 100},
        {"no potential", 30, 3, 20, 25, 1000, 0, 100, 20, 2, 3, 20, 0, 100},
        {"letters without money", 9, 3, 20, 25, 1000, 5, 0, 20, 3, 3, 20, 5, 0},
        {"other skills need no money", 30, 3, 20, 25, 1000, 5, 0, 20, 0, 3, 24, 5, 0},
        {"38 to 42 costs potential", 30, 3, 38, 50, 1000, 5, 100, 20, 0, 3, 42, 4, 100},
        {"40 to 44 costs nothing", 30, 3, 40, 50, 1000, 5, 100, 20, 0, 3, 44, 5, 100},
        {"letters also cost 10 money", 9, 3, 38, 50, 1000, 5, 100, 20, 0, 3, 42, 4, 90},
        {"money does not fall below 0", 9, 3, 38, 50, 1000, 5, 4, 20, 0, 3, 42, 4, 0},
    };
    for (const LearnCase& c : cases) {
        // Names the row in a failure message, since all rows share the same expectation lines.
        SCOPED_TRACE(c.what);
        // The row order is skill, level, points, a word left 0 here, and need. Slot 2 is rewritten
        // for each case, so nothing carries over from the one before.
        VPlayer::Skills[2] = {c.skill, c.level, c.points, 0, c.need};
        VPlayer::Exp = c.exp;
        VPlayer::SkillPoint = c.potential;
        VPlayer::Money = c.money;
        EXPECT_EQ(VPlayer::LearnSkill(2, c.teacher), c.result);
        EXPECT_EQ(VPlayer::Skills[2].level, c.levelAfter);
        EXPECT_EQ(VPlayer::Skills[2].points, c.pointsAfter);
        EXPECT_EQ(VPlayer::SkillPoint, c.potentialAfter);
        EXPECT_EQ(VPlayer::Money, c.moneyAfter);
    }
}

TEST_F(Learning, AnUnrolledNeedIsRolledFirst) {
    // The script supplies a single number, and Draws below confirms that the lesson made exactly
    // one draw.
    ScriptedDice dice({6});
    // A need of 0 marks a level whose need is not rolled yet. Taken literally, 0 points would
    // already reach it and the lesson would grant a level at once, so the roll has to come before
    // that comparison.
    VPlayer::Skills[0] = {30, 0, 0, 0, 0};
    // One potential is enough to pass the check, as an empty potential would answer 2 before any
    // points are added.
    VPlayer::SkillPoint = 1;
    EXPECT_EQ(VPlayer::LearnSkill(0, 50), 0);
    EXPECT_EQ(VPlayer::Skills[0].need, 16);
    EXPECT_EQ(VPlayer::Skills[0].points, 4);
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16}));
}

TEST_F(Learning, OvershootRaisesTheLevelOneStepLater) {
    // With 28 points against a need of 25, the first lesson returns 0 and cuts the points to 25.
    // The second finds 25 of 25, returns 5 and makes level 6. The need falls back to 0, so it is
    // rolled anew by a later lesson.
    VPlayer::Skills[0] = {30, 5, 28, 0, 25};
    VPlayer::Exp = 10000;
    VPlayer::SkillPoint = 5;
    EXPECT_EQ(VPlayer::LearnSkill(0, 50), 0);
    EXPECT_EQ(VPlayer::LearnSkill(0, 50), 5);
    EXPECT_EQ(VPlayer::Skills[0].level, 6);
    EXPECT_EQ(VPlayer::Skills[0].need, 0);
}

TEST_F(Learning, NoSuchSlotStopsSilently) {
    // Both numbers lie outside the slots, one on each side; -1 keeps this apart from the refusals
    // 1 to 4.
    EXPECT_EQ(VPlayer::LearnSkill(-1, 50), -1);
    EXPECT_EQ(VPlayer::LearnSkill(32, 50), -1);
}

// A sword skill practised with inner force skill 32 in use.
class Practice : public GameTest {
  protected:
    // The base set-up runs first, so the values below are the last ones written. They meet every
    // condition of PracticeSkill(0) exactly or with room to spare, which lets each test spoil one
    // condition and know which check answers.
    void SetUp() override {
        GameTest::SetUp();
        VPlayer::Skills[0] = {30, 20, 5, 0, 50};  // the practised skill
        VPlayer::Skills[1] = {2, 30, 0, 0, 0};    // its base skill
        VPlayer::Skills[2] = {32, 40, 0, 0, 0};   // inner force in use
        VPlayer::Skills[3] = {0, 20, 0, 0, 0};    // base inner force: c = 40 + 10
        VPlayer::UsedSkills[3] = 32;
        VPlayer::UsedGoods[VPlayer::WeaponSlot] = 17;  // a sword
        VPlayer::MaxFP = 210;                          // (20 + 1) x (500 x 1000 / 50) / 1000
    }
};

// One practice adds a single point, 5 to 6. Points set to 60 against a need of 50 are cut to 50
// with result 0, and the following call raises level 20 to 21 and clears points and need.
TEST_F(Practice, ProgressAndLevelGain) {
    EXPECT_EQ(VPlayer::PracticeSkill(0), 0);
    EXPECT_EQ(VPlayer::Skills[0].points, 6);
    VPlayer::Skills[0].points = 60;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 0);
    EXPECT_EQ(VPlayer::Skills[0].points, 50);
    EXPECT_EQ(VPlayer::PracticeSkill(0), 6);
    EXPECT_EQ(VPlayer::Skills[0].level, 21);
    EXPECT_EQ(VPlayer::Skills[0].points, 0);
    EXPECT_EQ(VPlayer::Skills[0].need, 0);
}

// Life, weapon and base skill are all made unfit at the start, then mended one by one, so each
// answer shows the earliest check that still fails: 5, 4, 1, 2, 3.
TEST_F(Practice, RefusalsInTheOrderOfTheirChecks) {
    VPlayer::ValueHP = 99;
    VPlayer::UsedGoods[VPlayer::WeaponSlot] = 0;
    VPlayer::Skills[1].level = 0;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 5);
    VPlayer::ValueHP = 100;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 4);
    VPlayer::UsedGoods[VPlayer::WeaponSlot] = 11;  // a blade does not fit a sword skill
    EXPECT_EQ(VPlayer::PracticeSkill(0), 4);
    VPlayer::UsedGoods[VPlayer::WeaponSlot] = 17;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 1);
    // Equal to the practised level of 20, which is enough: the next answer is 2, no longer 1.
    VPlayer::Skills[1].level = 20;
    // With c = 19 the force needed would be 21 x (500000 / 19) / 1000 = 552, so MaxFP 210 is too
    // small as well. The answer 2 therefore shows that c is judged before MaxFP.
    VPlayer::Skills[2].level = 9;  // c = 9 + 10
    EXPECT_EQ(VPlayer::PracticeSkill(0), 2);
    VPlayer::Skills[2].level = 40;
    VPlayer::MaxFP = 209;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 3);
    // None of the refusals above moved the points from their starting 5.
    EXPECT_EQ(VPlayer::Skills[0].points, 5);
}

TEST_F(Practice, SectEightNeedsMoreInnerForce) {
    VPlayer::Group = 8;
    VPlayer::Exp = 5000;  // e = 505: (21 x 10100) / 1000 = 212
    VPlayer::MaxFP = 211;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 3);
    VPlayer::MaxFP = 212;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 0);
    VPlayer::Exp = 2000000000;  // stays exact where a narrow product would overflow
    EXPECT_EQ(VPlayer::PracticeSkill(0), 3);
}

TEST_F(Practice, UnarmedSkillsAndLightnessUseTheirOwnBaseSkill) {
    // The sword stays in hand, yet the answer is the missing base skill (1) and not the weapon
    // (4).
    VPlayer::Skills[0] = {31, 20, 0, 0, 50};  // unarmed: base skill 1, any weapon
    EXPECT_EQ(VPlayer::PracticeSkill(0), 1);
    VPlayer::Skills[4] = {1, 25, 0, 0, 0};
    EXPECT_EQ(VPlayer::PracticeSkill(0), 0);
    VPlayer::Skills[0] = {15, 20, 0, 0, 50};  // lightness in use: base skill 7
    VPlayer::UsedSkills[2] = 15;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 1);
    VPlayer::Skills[5] = {7, 20, 0, 0, 0};
    EXPECT_EQ(VPlayer::PracticeSkill(0), 0);
}

TEST_F(Practice, NoInnerForceAtAllIsRefusedWithoutDividingByIt) {
    // With no inner force skill in use and the base one at 0, c is 0. The practised level is 0
    // too, so a check that only refused c below the level would let this through to the division
    // by c.
    VPlayer::Skills[0] = {30, 0, 0, 0, 50};
    VPlayer::UsedSkills[3] = 255;
    VPlayer::Skills[3].level = 0;
    EXPECT_EQ(VPlayer::PracticeSkill(0), 2);
}

TEST_F(Practice, NoSuchSlotOrSkillStopsSilently) {
    EXPECT_EQ(VPlayer::PracticeSkill(-1), -1);
    EXPECT_EQ(VPlayer::PracticeSkill(32), -1);
    EXPECT_EQ(VPlayer::PracticeSkill(10), -1);  // an empty slot
}

}  // namespace
