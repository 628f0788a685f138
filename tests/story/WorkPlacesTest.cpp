// The odd jobs' three work places on map 7: sweeping (event 2), carrying
// water (3) and chopping wood (4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapEventKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"

namespace {

const char* const kPaid = "你被奖励了：20点实战经验 10点潜能 50金钱";

class WorkPlaces : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(7);
        VPlayer::Exp = 1000;
        VPlayer::SkillPoint = 100;
        VPlayer::Money = 7;
    }
    static void GiveJob(int kind) {
        VCore::RamStory[RamWord::OddJobs] = kind;
        VCore::RamStory[RamWord::OddJobPending] = 1;
    }
    static int Pending() { return VCore::RamStory[RamWord::OddJobPending]; }
};

TEST_F(WorkPlaces, EachPlaceTurnsAwayTheTiredAndPaysTheRested) {
    const struct {
        int event, kind, needs, costs;
        std::vector<std::string> shown;
    } places[] = {
        {2, 0, 40, 30, Texts({123, 124, 125, 126, 135})},
        {3, 1, 50, 40, Texts({127, 128, 129, 130, 135})},
        // Chopping wood opens its four texts plainly under its chain, so
        // they are read twice; each tap closes the oldest dialog but
        // reports for the chain's newest, so here too the fifth tap pays,
        // once.
        {4, 2, 60, 50, Texts({131, 132, 133, 134, 131, 132, 133, 134, 135})},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.event);
        GiveJob(place.kind);
        VPlayer::NowHP = place.needs - 1;
        VEnter::DealEnterEvent(place.event);
        EXPECT_EQ(TapThrough(), Texts({136}));
        EXPECT_EQ(Pending(), 0) << "the job is lost";
        EXPECT_EQ(VPlayer::NowHP, place.needs - 1);
        EXPECT_EQ(VPlayer::Money, 7);

        GiveJob(place.kind);
        VPlayer::NowHP = place.needs;
        VEnter::DealEnterEvent(place.event);
        std::vector<std::string> expected = place.shown;
        expected.push_back(kPaid);
        // The fifth tap closes text 135 and pays.
        EXPECT_EQ(TapThrough([](int tap) { EXPECT_EQ(VPlayer::Money, tap < 5 ? 7 : 57) << tap; }), expected);
        EXPECT_EQ(VPlayer::Exp, 1020);
        EXPECT_EQ(VPlayer::SkillPoint, 110);
        EXPECT_EQ(VPlayer::Money, 57);
        EXPECT_EQ(VPlayer::NowHP, place.needs - place.costs);
        EXPECT_EQ(Pending(), 0);
        EXPECT_EQ(VCore::RamStory[RamWord::OddJobs], place.kind) << "the kind stays";

        // Done once, the place has nothing more to give.
        VEnter::DealEnterEvent(place.event);
        EXPECT_TRUE(Quiet());
        VPlayer::Exp = 1000;
        VPlayer::SkillPoint = 100;
        VPlayer::Money = 7;
    }
}

TEST_F(WorkPlaces, APlaceOfAnotherJobOrWithNoJobPendingDoesNothing) {
    VPlayer::NowHP = 100;
    GiveJob(1);
    VEnter::DealEnterEvent(2);
    VEnter::DealEnterEvent(4);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(Pending(), 1);
    VCore::RamStory[RamWord::OddJobPending] = 0;
    VEnter::DealEnterEvent(3);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(VPlayer::NowHP, 100);
}

// Sweeping is column 3 of map 7, carrying water column 7, chopping wood
// columns 10 to 12.
TEST_F(WorkPlaces, ATapOnThePlaceHeStandsUnderStartsTheWork) {
    const struct {
        int column, kind, firstText;
    } places[] = {{3, 0, 123}, {7, 1, 127}, {10, 2, 131}, {12, 2, 131}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.column);
        StandUnder(7, place.column);
        GiveJob(place.kind);
        VPlayer::NowHP = 100;
        TapColumn(place.column);
        EXPECT_EQ(Dialog(), Text(place.firstText));
    }
}

// Life is tested when the place is reached and paid when the last text is
// closed; the world tick may have taken some in between.
TEST_F(WorkPlaces, LifeLostDuringTheWorkStopsAtZero) {
    GiveJob(1);
    VPlayer::NowHP = 50;
    VEnter::DealEnterEvent(3);
    TapThrough([](int tap) {
        if (tap == 2) VPlayer::NowHP = 15;
    });
    EXPECT_EQ(VPlayer::NowHP, 0);
    EXPECT_EQ(VPlayer::Money, 57);
}

}  // namespace
