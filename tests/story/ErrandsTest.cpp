/*
 * Checks the visit, fetch and kill errands from the order to the prize. A giver draws a target and
 * a reward into the errand's ErrandRecord, the deed marks it done, the giver makes it claimable,
 * and person 30 pays it and clears all but the reward. That kept reward later raises an overdue
 * bounty, which the last test follows through VBattle::TaskDeals. Many tests write a record
 * directly to start in the middle of this path, so they depend on which words each step reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "../ui/PopupTestKit.h"
#include "ScriptedDice.h"
#include "battle/VBattle.h"
#include "data/ErrandRecord.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

const char* const kDialogText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";
constexpr int kVisitGiver = 5, kFetchGiver = 9, kKillGiver = 25, kPrizeGiver = 30;
constexpr int kSheriff = 2;

class Errands : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        VPlayer::Name = "石破天";
        VPlayer::pWUXING = 20;
        VPlayer::Appearance = 0;
    }
    // The map scene names the person tapped before the menu's talk.
    std::string TalkTo(int npc) {
        CloseDialogs();
        VUI::CreateNPCLastItem(npc);
        VTalk::Talkto(npc);
        return tk::textOf(Layer(kDialogText)).value_or("");
    }
    // Several dialogs may share the name, so they are removed until none is left; an older one
    // would otherwise be the one whose text is read.
    void CloseDialogs() {
        while (host->getChildByName("layer_dialog")) host->removeChildByName("layer_dialog");
    }
    static int Ram(int word) { return VCore::RamStory[word]; }
};

TEST_F(Errands, AVisitIsGivenMadeClaimedAndPaid) {
    const ErrandRecord visit = ErrandRecord::Visit();
    // Person 2 of the range 3, then the reward 10 of 60.
    ScriptedDice dice({2, 10});
    // At 0 experience the range is 37 / (1000 / 100) = 3: persons 0..2.
    EXPECT_EQ(TalkTo(kVisitGiver), "请速去拜见捕快");
    EXPECT_EQ(dice.Draws(), (std::vector<int>{3, 60}));
    EXPECT_EQ(Played("audio/lingqu.mp3"), 1);
    EXPECT_EQ(visit.Target(), kSheriff);
    EXPECT_EQ(visit.Reward(), 10);
    EXPECT_EQ(TalkTo(kVisitGiver), "老夫不是说过请速去拜见捕快吗！");
    EXPECT_EQ(TalkTo(kSheriff), "哦？是村长让你来看我的？难得他老人家还记挂着我，替我谢谢他！");
    EXPECT_EQ(visit.Done(), 1);
    EXPECT_EQ(visit.Claimable(), 0) << "claimable only once its giver has seen it";
    EXPECT_EQ(TalkTo(kVisitGiver), "你完成了任务，去闻石川处领赏吧！");
    EXPECT_EQ(Played("audio/end.mp3"), 1);
    EXPECT_EQ(visit.Claimable(), 1);

    // The reward 10 and a luck roll of 3 of 10; a draw of 749 of 1000 pays experience.
    VPlayer::Luck = 10;
    VPlayer::Exp = 0;
    dice.Push({3, 749});
    EXPECT_EQ(TalkTo(kPrizeGiver), "你被奖励了：\n13 点经验 ");
    EXPECT_EQ(VPlayer::Exp, 13);
    EXPECT_EQ(visit.Target() + visit.Active() + visit.Done() + visit.Claimable(), 0);
    EXPECT_EQ(visit.Reward(), 10) << "kept for the overdue bounty";
    EXPECT_EQ(TalkTo(kPrizeGiver), "努力吧，干活去吧！");
}

// 750 of 1000 misses the 75 percent: potential, with an extra luck / 2 roll
// paid but not shown.
TEST_F(Errands, ThePrizeFallsToPotentialFrom750) {
    const ErrandRecord fetch = ErrandRecord::Fetch();
    fetch.Claimable() = 1;
    fetch.Reward() = 10;
    VPlayer::Luck = 10;
    VPlayer::SkillPoint = 100;
    // The luck roll gives 10 + 3 = 13, the number shown. The last die adds 4 more from a range of
    // 10 / 2 = 5, so 100 + 13 + 4 = 117.
    ScriptedDice dice({3, 750, 4});
    EXPECT_EQ(TalkTo(kPrizeGiver), "你被奖励了：\n13 点潜能 ");
    EXPECT_EQ(dice.Draws(), (std::vector<int>{10, 1000, 5}));
    EXPECT_EQ(VPlayer::SkillPoint, 117);
    EXPECT_EQ(fetch.Reward(), 10);
}

// The visit is paid before the kill, each in its own talk. The kill's 20 would pass INT_MAX from 5
// below it, so the sum stops at INT_MAX, while the text still names the full 20.
TEST_F(Errands, ThePrizeGiverPaysOneErrandPerTalkAndNeverWraps) {
    ErrandRecord::Visit().Claimable() = 1;
    ErrandRecord::Kill().Claimable() = 1;
    ErrandRecord::Kill().Reward() = 20;
    VPlayer::Exp = INT_MAX - 5;
    ScriptedDice dice({0, 0, 0, 0});
    TalkTo(kPrizeGiver);
    EXPECT_EQ(ErrandRecord::Visit().Claimable(), 0);
    EXPECT_EQ(ErrandRecord::Kill().Claimable(), 1);
    EXPECT_EQ(TalkTo(kPrizeGiver), "你被奖励了：\n20 点经验 ");
    EXPECT_EQ(VPlayer::Exp, INT_MAX);
    EXPECT_EQ(TalkTo(kPrizeGiver), "努力吧，干活去吧！");
}

// r = 37 / (1000 / e), e = 100 at 0 experience, at least 1; 146 past 1000.
TEST_F(Errands, TheVisitRangeGrowsWithExperience) {
    // Both divisions drop their remainder, which makes the steps: 1000 / 52 = 19 and 37 / 19 = 1,
    // but 1000 / 53 = 18 and 37 / 18 = 2. At experience 1 the result 37 / 1000 = 0 is raised to 1,
    // as a draw needs a range of at least 1.
    const struct {
        int exp, range;
    } cases[] = {{0, 3},   {1, 1},    {27, 1},   {52, 1},    {53, 2},
                 {100, 3}, {500, 18}, {501, 37}, {1000, 37}, {1001, 146}};
    for (const auto& c : cases) {
        VCore::Reset();
        VPlayer::Exp = c.exp;
        ScriptedDice dice;
        TalkTo(kVisitGiver);
        ASSERT_FALSE(dice.Draws().empty());
        EXPECT_EQ(dice.Draws()[0], c.range) << "experience " << c.exp;
    }
}

TEST_F(Errands, AVisitNeverNamesTheGiversNorFarMastersBefore100000) {
    // The altar map is offered from lower experience than 99999, and that talk would start no
    // visit.
    VCore::SaveStory[SaveWord::HallQuest] = 1;  // no altar map gift
    VPlayer::Exp = 99999;
    // The first seven persons are refused and drawn again; 7 is the first one accepted. Counting
    // the draws of 146 leaves out the reward draw.
    ScriptedDice dice({5, 9, 30, 129, 137, 139, 141, 7});
    TalkTo(kVisitGiver);
    EXPECT_EQ(ErrandRecord::Visit().Target(), 7);
    EXPECT_EQ(std::count(dice.Draws().begin(), dice.Draws().end(), 146), 8);

    // Ends the visit, so that the giver draws again instead of repeating his order. At 100000
    // person 129 is accepted, while 5, 9 and 30 are still refused.
    VCore::RamStory[RamWord::VisitErrand + 1] = 0;
    VPlayer::Exp = 100000;
    dice.Push({5, 9, 30, 129});
    TalkTo(kVisitGiver);
    EXPECT_EQ(ErrandRecord::Visit().Target(), 129);
}

TEST_F(Errands, TheFirstAltarMapIsGivenOnlyWhenItFits) {
    VPlayer::Exp = 80001;
    // Only the start of the text is compared here and below, since the person named in a visit is
    // drawn without a script.
    EXPECT_EQ(TalkTo(kVisitGiver).rfind("村长拉住你说道：", 0), 0u);
    EXPECT_GE(VPlayer::HavaGoods(79, 1), 0);
    EXPECT_EQ(ErrandRecord::Visit().Active(), 0) << "the gift starts no visit";
    EXPECT_EQ(TalkTo(kVisitGiver).rfind("请速去拜见", 0), 0u) << "one map is enough";

    // With every slot full the map cannot be given, and the visit goes on.
    VCore::Reset();
    // Overwriting the slots also removes the map given above, so lack of room is the one thing
    // left to stop a second gift.
    for (GoodsSlot& slot : VPlayer::Goods) slot = {38, 0, 1};
    EXPECT_EQ(TalkTo(kVisitGiver).rfind("请速去拜见", 0), 0u);
    EXPECT_EQ(ErrandRecord::Visit().Active(), 1);
}

TEST_F(Errands, AFetchWaitsForTheGoodsAndTakesOnePiece) {
    const ErrandRecord fetch = ErrandRecord::Fetch();
    // The order is written by hand, so the goods wanted are known to be number 20.
    fetch.Target() = 20;
    fetch.Active() = 1;
    fetch.Reward() = 9;
    EXPECT_EQ(TalkTo(kFetchGiver), "妾身还盼着您的园工剪呢！");
    ASSERT_NE(VPlayer::GetGoods(20), 0);
    EXPECT_EQ(TalkTo(kFetchGiver), "你完成了任务，去闻石川处领赏吧！");
    EXPECT_EQ(VPlayer::HavaGoods(20, 1), -1);
    EXPECT_EQ(fetch.Done(), 1);
    // Unlike a visit, a fetch becomes done and claimable in the same talk, because the giver
    // receives the goods himself.
    EXPECT_EQ(fetch.Claimable(), 1);
    EXPECT_EQ(Played("audio/end.mp3"), 1);
}

// The drawn entry is one of n - 1 of the goods of the player's standing.
TEST_F(Errands, AFetchAsksForGoodsOfThePlayersStanding) {
    // Repeats the choice over the level table: entries at or below the player's level count, and
    // the first of them is remembered. A draw of 0 picks that entry, and goods numbers start at 1,
    // hence first + 1 below.
    const int level = VPlayer::GetGeneralComment() / 5;
    int n = 0, first = -1;
    for (int i = 0; i < VLevel::GoodsLevelCount; ++i) {
        if (VLevel::GoodsLevels[i] > level) continue;
        if (first < 0) first = i;
        ++n;
    }
    ScriptedDice dice({0, 0});
    TalkTo(kFetchGiver);
    EXPECT_EQ(dice.Draws(), (std::vector<int>{n - 1, 60}));
    EXPECT_EQ(ErrandRecord::Fetch().Target(), first + 1);
    EXPECT_EQ(ErrandRecord::Fetch().Reward(), 5) << "at least 5";
}

TEST_F(Errands, AKillNeverNamesTheHiddenGuardian) {
    // Average skill level 0: persons of level (0 + 5) / 5 = 1 or less.
    const int n = VLevel::SelectNPC(1);
    const int guardian =
        static_cast<int>(std::find(VLevel::SelectNpcs, VLevel::SelectNpcs + n, 147) - VLevel::SelectNpcs);
    // std::find gives the end when 147 is absent, which makes guardian equal to n; the scripted
    // rerolls would then test nothing.
    ASSERT_LT(guardian, n);
    // The guardian is drawn twice and refused twice, then entry 1 is taken, with a reward of 0
    // from 80.
    ScriptedDice dice({guardian, guardian, 1, 0});
    EXPECT_EQ(TalkTo(kKillGiver),
              "老夫夜观天象，" + VNPCData::name[VLevel::SelectNpcs[1]] + "阳寿已尽，你去解决TA!");
    EXPECT_EQ(dice.Draws(), (std::vector<int>{n, n, n, 80}));
    EXPECT_EQ(ErrandRecord::Kill().Reward(), 0) << "no minimum";
    EXPECT_EQ(TalkTo(kKillGiver), "老夫不是让你解决" + VNPCData::name[VLevel::SelectNpcs[1]] + "吗？");
    ErrandRecord::Kill().Done() = 1;
    EXPECT_EQ(TalkTo(kKillGiver), "你完成了任务，去闻石川处领赏吧！");
    EXPECT_EQ(ErrandRecord::Kill().Claimable(), 1);
}

// A beaten person counts for the kill errand only while it is given and
// only when he is its target.
TEST_F(Errands, AKillCountsOnlyWhileTheErrandIsActive) {
    // The rows are a right target without an active errand, a wrong target, and the one match that
    // counts.
    const struct {
        int active, target, beaten, done;
    } cases[] = {{0, 38, 38, 0}, {1, 38, 39, 0}, {1, 38, 38, 1}};
    for (const auto& c : cases) {
        VCore::Reset();
        const ErrandRecord kill = ErrandRecord::Kill();
        kill.Active() = c.active;
        kill.Target() = c.target;
        // Reports the win directly, without a battle. It only marks the errand done; the talk
        // after it makes the errand claimable.
        VBattle::TaskDeals(c.beaten);
        EXPECT_EQ(kill.Done(), c.done) << c.active << " " << c.beaten;
        EXPECT_EQ(TalkTo(kKillGiver) == "你完成了任务，去闻石川处领赏吧！", c.done == 1)
            << c.active << " " << c.beaten;
        EXPECT_EQ(kill.Claimable(), c.done);
    }
}

TEST_F(Errands, WhileOneErrandIsClaimableEveryGiverSendsToThePrizeGiver) {
    const ErrandRecord records[] = {ErrandRecord::Visit(), ErrandRecord::Fetch(), ErrandRecord::Kill()};
    for (const ErrandRecord& claimable : records) {
        VCore::Reset();
        // With all three errands active, each giver would have his own reminder to give, so this
        // shows that a claimable errand is looked at first, even when it belongs to another giver.
        for (const ErrandRecord& r : records) r.Active() = 1;
        claimable.Claimable() = 1;
        for (int giver : {kVisitGiver, kFetchGiver, kKillGiver}) {
            ScriptedDice dice;
            EXPECT_EQ(TalkTo(giver), "看你红光满面，还是先去闻石川处领赏吧！") << giver;
            EXPECT_TRUE(dice.Draws().empty());
        }
    }
}

}  // namespace

namespace {

// The paid visit's reward word stays for the bounty: a villain 1300 s old
// pays k = min(400, 256) / 8 = 32 times the errand rewards on top.
TEST_F(Errands, APaidErrandStillRaisesTheOverdueBounty) {
    const ErrandRecord visit = ErrandRecord::Visit();
    visit.Claimable() = 1;
    visit.Reward() = 10;
    // The zeros add nothing for luck and choose experience.
    ScriptedDice dice({0, 0});
    TalkTo(kPrizeGiver);
    ASSERT_EQ(visit.Claimable(), 0);
    // Clears what the prize just paid, so the sums below hold the bounty alone.
    VPlayer::Exp = 0;
    VPlayer::SkillPoint = 0;
    VCore::RamStory[RamWord::BountyActive] = 1;
    VCore::RamStory[RamWord::BountyExp] = 2000;
    VCore::RamStory[RamWord::BountyPotential] = 1000;
    VCore::RamStory[RamWord::BountyAge] = 1300;
    // The 400 is 1300 less the 900 at which a bounty is overdue. Experience becomes 2000 + 320 =
    // 2320, and potential gets a third of the extra, rounded down: 1000 + 106 = 1106.
    VBattle::TaskDeals(179);
    EXPECT_EQ(VPlayer::Exp, 2000 + 32 * 10);
    EXPECT_EQ(VPlayer::SkillPoint, 1000 + 32 * 10 / 3);
}

}  // namespace
