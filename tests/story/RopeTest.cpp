// The rope of map 18 (event 11): a restart of the game as a new fourteen-
// year-old with the lowest attributes, saved twice, and then the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapEventKit.h"
#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "eng/ui/PageView.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

using eng::net::ScriptedReply;

namespace {

constexpr int kRopeEvent = 11;
constexpr int kRope = 19;
// State 0 is the reply on which the restart goes on, and on which it ends the game the second
// time.
const char* const kSaved = "{\"state\":0,\"message\":\"保存成功\"}";

// The helpers follow the restart's own order: Hang, Answer, ChooseLook, ConfirmPoints, Answer.
// Each one acts on the save or the screen that the step before it left open.
class Rope : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(18);
        V::GameID = "account=a&password=b&";
    }
    // Answers the save in flight and lets its screen work run.
    void Answer(const ScriptedReply& reply) {
        ASSERT_TRUE(server->reply(reply));
        tk::runFrame();
        tk::runFrame();
    }
    // Counts every request sent so far, answered or not.
    size_t Saves() const { return server->requests().size(); }
    static bool Ended() { return eng::Director::get().isEnding(); }
    static void ChooseLook(int page) {
        // The cast is unchecked, so the role choice must already be on screen.
        auto* pages = static_cast<eng::ui::PageView*>(
            tk::find(Host(), "layer_selectrole/Panel_container/PageView_role"));
        pages->scrollToPage(page);
        // Gives the scroll time to reach the page before the choice is confirmed.
        tk::advance(0.5);
        tk::tap(tk::find(Host(), "layer_selectrole/Panel_container/Button_confirm"));
        tk::runFrame();
    }
    static void ConfirmPoints() {
        tk::tap(tk::find(Host(), "layer_designpoint/Panel_container/Button_confirm"));
        tk::runFrame();
    }
    // A long life: grown, learned, rich, in a sect, married, with goods.
    static void LiveALittle() {
        using P = VPlayer;
        P::ExHP = 30;
        P::Time = 9000;
        P::Group = 4;
        P::PullPower = P::PullMagic = 5;
        P::MaxHP = P::ValueHP = P::NowHP = 700;
        P::MaxMP = P::NowMP = 90;
        P::MaxFP = P::NowFP = 800;
        P::Water = P::Food = 12;
        P::Exp = 900000;
        P::SkillPoint = 4000;
        P::Money = 123456;
        P::pDUOSHAN = P::pMINGZHONG = 60;
        P::Appearance = 8;
        P::IsMarried = 1;
        P::Luck = 30;
        P::TeacherID = 17;
        P::Skills[0] = {12, 80, 3, 0, 5000};
        P::UsedSkills[1] = 12;
        P::pBILI = 40;
        P::pMINJIE = 35;
        P::pGENGU = 30;
        P::pWUXING = 25;
        // The rope in the bag is what makes the event offer the restart; without it only the wish
        // is said.
        P::Goods[0] = {kRope, 0, 1};
        P::Goods[1] = {17, 1, 1};
        P::UsedGoods[15] = 17;
        // Fills three words past the twelve that the restart clears, so the boundary can be
        // checked from both sides.
        for (int w = 0; w < 15; ++w) VCore::SaveStory[w] = 100 + w;
    }
    // Hanged and confirmed: the player is reset and the first save is sent.
    void Hang() {
        // Has to come before the event, since it puts the rope in the bag.
        LiveALittle();
        VEnter::DealEnterEvent(kRopeEvent);
        ASSERT_EQ(Box(), "如果您选择上吊自杀\n您的游戏将从新最低属性重新开始！\n请务必考虑清楚！！" +
                             VTalk::confirm);
        // The save is left unanswered here, so that each test can choose its reply.
        Confirm();
    }
};

TEST_F(Rope, WithoutTheRopeOnlyAWishIsSaid) {
    // Whichever button is pressed, the box closes and nothing follows, so the event can simply be
    // run again.
    for (const char* button : {"Button_confirm", "Button_cancel", "Button_up"}) {
        SCOPED_TRACE(button);
        VEnter::DealEnterEvent(kRopeEvent);
        EXPECT_EQ(Box(), "活得太没意思了\n还是找根绳子上吊自杀吧！\n\n");
        Press("layer_infobox", std::string("Panel_container/Panel_infobox/") + button);
        EXPECT_TRUE(Quiet());
    }
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(Rope, ThoughtBetterOfNothingChanges) {
    LiveALittle();
    VEnter::DealEnterEvent(kRopeEvent);
    Cancel();
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(Saves(), 0u);
    // One member stands for the whole player here: a restart would have set it to 0.
    EXPECT_EQ(VPlayer::Exp, 900000);
}

TEST_F(Rope, TheRestartResetsSavesChoosesSavesAgainAndEnds) {
    Hang();
    using P = VPlayer;
    // The two lists are matched by position, so a member added to one needs its value at the same
    // place in the other.
    EXPECT_EQ((std::vector<int>{P::ExHP,       P::Time,    P::Group,    P::PullPower,  P::PullMagic,
                                P::MaxHP,      P::ValueHP, P::NowHP,    P::MaxMP,      P::NowMP,
                                P::MaxFP,      P::NowFP,   P::Water,    P::Food,       P::Exp,
                                P::SkillPoint, P::Money,   P::pDUOSHAN, P::pMINGZHONG, P::Appearance,
                                P::IsMarried,  P::Luck,    P::TeacherID}),
              (std::vector<int>{0,   3584, 0, 0, 0, 100, 100, 100, 0, 0, 0, 0,
                                100, 100,  0, 0, 0, 20,  20,  0,   0, 0, 0}));
    // All four drop to 20 from 40, 35, 30 and 25. A rebirth would give at least 24.
    EXPECT_EQ((std::vector<int>{P::pBILI, P::pMINJIE, P::pGENGU, P::pWUXING}),
              (std::vector<int>{20, 20, 20, 20}));
    for (const SkillSlot& s : P::Skills) {
        EXPECT_EQ((std::vector<int>{s.skill, s.level, s.points, s.spare, s.need}),
                  (std::vector<int>{255, 0, 0, 0, 0}));
    }
    for (int k : P::UsedSkills) EXPECT_EQ(k, 255);
    // The rebirth count in word 10 goes too, so the restart also gives up any rebirths.
    for (int w = 0; w < 12; ++w) EXPECT_EQ(VCore::SaveStory[w], 0) << w;
    EXPECT_EQ(VCore::SaveStory[12], 112) << "the later words stay";
    EXPECT_EQ(VCore::SaveStory[13], 113);
    // The rope is not used up.
    EXPECT_EQ(P::Goods[0].goods, kRope) << "goods stay";
    EXPECT_EQ(P::UsedGoods[15], 17);
    // The reset player is saved before any role has been chosen.
    ASSERT_EQ(Saves(), 1u);

    // The role choice waits 0.1 s after the save, for the overlay to go.
    Answer(ScriptedReply::ok(kSaved));
    // 0.05 s is still inside the wait; the further 0.1 s carries it past the end.
    tk::advance(0.05);
    EXPECT_EQ(Layers("layer_selectrole"), 0);
    tk::advance(0.1);
    ASSERT_EQ(Layers("layer_selectrole"), 1);
    EXPECT_EQ(Layers("layer_loading"), 0);

    ChooseLook(3);
    // The page chosen decides both the role number and the sex: page 3 gives 10132 and 1, page 0
    // gives 10001 and 0.
    EXPECT_EQ(P::Roleno, 10132);
    EXPECT_EQ(P::Sex, 1);
    ASSERT_EQ(Layers("layer_designpoint"), 1);
    EXPECT_EQ(VUI::leftPoint, 0);
    EXPECT_EQ((std::vector<int>(VUI::points, VUI::points + 4)), (std::vector<int>{20, 20, 20, 20}));
    // These add up to 80, the four times 20 that the screen opened with and no points left over.
    // All differ, so each can be followed to its own attribute.
    const int designed[4] = {26, 18, 21, 15};
    for (int k = 0; k < 4; ++k) VUI::points[k] = designed[k];
    // Changed so that the check below proves the confirm sets the time once more.
    P::Time = 5000;
    ConfirmPoints();
    EXPECT_EQ((std::vector<int>{P::pBILI, P::pMINJIE, P::pGENGU, P::pWUXING}),
              (std::vector<int>{26, 18, 21, 15}));
    EXPECT_EQ(P::Time, 3584);
    ASSERT_EQ(Saves(), 2u);
    // Sending the second save is not enough; the game ends only when its reply reports success.
    EXPECT_FALSE(Ended());
    Answer(ScriptedReply::ok(kSaved));
    EXPECT_TRUE(Ended());
}

TEST_F(Rope, AFailedFirstSaveLeavesTheResetPlayerAndGoesNoFurther) {
    Hang();
    Answer(ScriptedReply::noResponse());
    // Ten times the wait for the role choice, so it would have appeared by now if it were coming.
    tk::advance(1);
    EXPECT_EQ(Layers("layer_selectrole"), 0);
    EXPECT_EQ(Strip(), "网络连接失败");
    // The reset happens before the save and is not taken back when that fails.
    EXPECT_EQ(VPlayer::Exp, 0);
    EXPECT_FALSE(Ended());
}

TEST_F(Rope, AFailedSecondSaveKeepsTheGameRunning) {
    Hang();
    Answer(ScriptedReply::ok(kSaved));
    // Past the 0.1 s wait, so the role choice is open for ChooseLook.
    tk::advance(0.2);
    ChooseLook(0);
    EXPECT_EQ(VPlayer::Sex, 0);
    EXPECT_EQ(VPlayer::Roleno, 10001);
    ConfirmPoints();
    Answer(ScriptedReply::noResponse());
    // The same lost connection that stops the restart after the first save only keeps the game
    // from ending here, with the role already chosen and the points confirmed.
    EXPECT_FALSE(Ended());
    EXPECT_EQ(Strip(), "网络连接失败");
}

}  // namespace
