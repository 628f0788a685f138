/*
 * Checks the stone delivery from person 13 to person 14: the giver's conditions, the stones in the
 * inventory, the pay and the wait before the next job. The state lives in VCore::RamStory: word 25
 * is 1 while a job is open, 26 counts the jobs taken, 27 and 28 hold the experience and potential
 * to pay, and 29 is the time the wait is measured by.
 */
#include <gtest/gtest.h>

#include "ScriptedDice.h"
#include "StoryKit.h"
#include "data/VCore.h"

namespace {

constexpr int kGiver = 13, kTaker = 14, kStones = 87;

class Delivery : public StoryTest {
  protected:
    // 5000 lies within the 1000 to 20000 the giver accepts, and the pay in these tests never lifts
    // it out of that range.
    void SetUp() override {
        StoryTest::SetUp();
        VPlayer::Exp = 5000;
    }
    static int& Ram(int word) { return VCore::RamStory[word]; }
    // Takes stones from person 13 and hands them to person 14.
    void RunOnce() {
        TalkTo(kGiver);
        CloseDialog();
        TalkTo(kTaker);
        // The first close pays the job; the second closes the text that names the reward.
        CloseDialog();
        CloseDialog();
    }
};

TEST_F(Delivery, OnlyPlayersOfMiddlingExperienceAreTrusted) {
    const struct {
        int exp;
        int text;
    } cases[] = {{999, 13}, {1000, 17}, {20000, 17}, {20001, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        VCore::Reset();
        VPlayer::Reset();
        VPlayer::Exp = c.exp;
        TalkTo(kGiver);
        EXPECT_EQ(Said(), Text(c.text));
        EXPECT_EQ(Count(kStones), c.text == 17 ? 1 : 0);
        EXPECT_EQ(Ram(25), c.text == 17 ? 1 : 0);
        CloseDialog();
    }
}

// The first job pays 40 experience and 20 potential without a draw.
TEST_F(Delivery, TheFirstJobSetsItsWordsAndPaysFortyAndTwenty) {
    ScriptedDice dice;
    // 100 is below the 240 a later job waits for: the first job ignores the wait, and taking it
    // sets the word to 0.
    Ram(29) = 100;
    TalkTo(kGiver);
    EXPECT_EQ(Said(), Text(17));
    EXPECT_EQ(Ram(25), 1);
    EXPECT_EQ(Ram(26), 1);
    EXPECT_EQ(Ram(27), 40);
    EXPECT_EQ(Ram(28), 20);
    EXPECT_EQ(Ram(29), 0);
    EXPECT_TRUE(dice.Draws().empty());
    CloseDialog();

    TalkTo(kGiver);
    EXPECT_EQ(Said(), Text(12)) << "already carrying";
    CloseDialog();

    TalkTo(kTaker);
    EXPECT_EQ(Said(), Text(20));
    EXPECT_EQ(Count(kStones), 0);
    EXPECT_EQ(VPlayer::Exp, 5000) << "paid when the text is closed";
    CloseDialog();
    EXPECT_EQ(VPlayer::Exp, 5040);
    EXPECT_EQ(VPlayer::SkillPoint, 20);
    EXPECT_EQ(Ram(25), 0);
    EXPECT_EQ(Said(), "你被奖励了：\n40 点经验 20 点潜能 ");
}

// Each later job adds 1..10 experience and 1..5 potential to the last.
TEST_F(Delivery, RewardsGrowWithEveryJob) {
    ScriptedDice dice;
    RunOnce();
    const struct {
        int expDie, potentialDie, exp, potential;
    } jobs[] = {{9, 4, 50, 25}, {0, 0, 51, 26}, {3, 2, 55, 29}};
    int exp = 5040, potential = 20;
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.exp);
        // Taking a job zeroes this word, so each round must raise it again or the giver would
        // refuse.
        Ram(29) = 240;
        // Dice count from 0, so 9 and 4 add 10 and 5: 40 + 10 = 50 and 20 + 5 = 25.
        dice.Push({job.expDie, job.potentialDie});
        RunOnce();
        exp += job.exp;
        potential += job.potential;
        EXPECT_EQ(VPlayer::Exp, exp);
        EXPECT_EQ(VPlayer::SkillPoint, potential);
    }
    EXPECT_EQ(dice.Draws(), (std::vector<int>{10, 5, 10, 5, 10, 5}));
    EXPECT_EQ(Ram(26), 4);
}

TEST_F(Delivery, ANewJobWaitsFourMinutesAfterTheLast) {
    RunOnce();
    Ram(29) = 235;
    TalkTo(kGiver);
    EXPECT_EQ(Said(), Text(16));
    EXPECT_EQ(Count(kStones), 0);
    CloseDialog();
    Ram(29) = 240;
    TalkTo(kGiver);
    EXPECT_EQ(Said(), Text(17));
}

TEST_F(Delivery, AFullInventoryTakesNoStones) {
    FillInventory();
    TalkTo(kGiver);
    EXPECT_EQ(Said(), Text(15));
    EXPECT_EQ(Ram(25), 0);
    EXPECT_EQ(Ram(26), 0);
}

TEST_F(Delivery, TheTakerWantsAJobAndItsStones) {
    TalkTo(kTaker);
    EXPECT_EQ(Said(), Text(18));
    CloseDialog();

    TalkTo(kGiver);
    CloseDialog();
    // The stones vanish while the job is open; the taker then ends it without pay.
    VPlayer::LostGoods(kStones, 1);
    TalkTo(kTaker);
    EXPECT_EQ(Said(), Text(19));
    EXPECT_EQ(Ram(25), 0) << "the job is lost";
    CloseDialog();
    EXPECT_EQ(VPlayer::Exp, 5000);
    EXPECT_EQ(Said(), "");
}

}  // namespace
