/*
 * Tests the talk in which a sage trades a player's progress for higher starting attributes. Each
 * test fills the static player and story words, talks to the sage, and either reads the refusal or
 * confirms the question. Confirming resets the player at once and opens the point screen on the
 * new attributes. Once the points are confirmed a save waits at the scripted server, and its reply
 * decides whether the program ends. The player and the words are shared static state, so the
 * looping tests set them afresh each round.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptedServer.h"
#include "StoryKit.h"
#include "data/V.h"
#include "data/VCore.h"
#include "eng/Director.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"

using eng::net::ScriptedReply;

namespace {

constexpr int kSage = 156;
// The same words answer every refusal, whether the skills, their average or the rebirth count is
// at fault.
const char* const kRefused = "身处异世，便陷入无尽的轮回之中，你已与红尘无缘了！";

// Confirm has to come before ConfirmPoints, which taps a button on the layer that Confirm opens.
class Rebirth : public ScriptedServerTest<StoryTest> {
  protected:
    // n learned skills, all at one level.
    static void Learn(int n, int level) {
        // Skill numbers run from 10, so none repeats. Slots past n keep what they held, so a test
        // that wants fewer skills must reset the player first.
        for (int i = 0; i < n; ++i) VPlayer::Skills[i] = {10 + i, level, 3, 0, 40};
    }
    // A player far along, with every member away from its new-game value.
    static void Live(int rebirths) {
        VPlayer::Name = "石破天";
        VPlayer::Sex = 1;
        VPlayer::Roleno = 10004;
        VPlayer::ExHP = 13;
        VPlayer::Time = 6000;
        VPlayer::Group = 4;
        VPlayer::PullPower = 30;
        VPlayer::PullMagic = 20;
        VPlayer::NowHP = 300, VPlayer::ValueHP = 350, VPlayer::MaxHP = 400;
        VPlayer::NowFP = 500, VPlayer::MaxFP = 600, VPlayer::NowMP = 70, VPlayer::MaxMP = 80;
        VPlayer::Food = 50, VPlayer::Water = 60, VPlayer::Money = 9000;
        VPlayer::Exp = 800000, VPlayer::SkillPoint = 700, VPlayer::Luck = 90;
        VPlayer::pBILI = 31, VPlayer::pMINJIE = 32, VPlayer::pWUXING = 33, VPlayer::pGENGU = 34;
        VPlayer::pMINGZHONG = 45, VPlayer::pDUOSHAN = 46;
        VPlayer::Appearance = 7, VPlayer::IsMarried = 1, VPlayer::TeacherID = 60;
        // Six skills at 200 meet even the highest average asked, 175 after five rebirths.
        Learn(6, 200);
        // Seven slots share the six learned skills, so the last one repeats skill 10.
        for (int k = 0; k < 7; ++k) VPlayer::UsedSkills[k] = 10 + k % 6;
        Hold(1, 33, 1);
        // Worn goods are recorded twice, by the flag in the bag and by number in the weapon slot;
        // both are checked after the rebirth.
        VPlayer::Goods[1].worn = 1;
        VPlayer::UsedGoods[VPlayer::WeaponSlot] = 33;
        // Each word gets a value of its own, so one that is cleared or overwritten by mistake
        // shows up by number.
        for (int w = 0; w < 40; ++w) VCore::SaveStory[w] = VCore::RamStory[w] = 100 + w;
        // Word 10 counts the rebirths. It is set after the loop, which would otherwise leave 110
        // there and have the sage refuse.
        VCore::SaveStory[10] = rebirths;
    }
    // Talks to the sage and confirms.
    void Confirm() {
        TalkTo(kSage);
        Answer();
    }
    void ConfirmPoints() {
        Frames(12);
        tk::tap(Layer("layer_designpoint/Panel_container/Button_confirm"));
        Frames(2);
    }
};

// Six skills at an average of 150 + 5 per rebirth so far; never past five.
TEST_F(Rebirth, TheSageWantsSixSkillsAtAGrowingAverage) {
    // After five rebirths the average asked is 150 + 5 x 5 = 175, so 174 fails. Five skills fail
    // however high their level, and counts of 6 and -1 are refused even at 250.
    const struct {
        int rebirths, skills, level;
        bool offered;
    } cases[] = {{0, 6, 150, true},  {0, 6, 149, false}, {0, 5, 250, false}, {5, 6, 175, true},
                 {5, 6, 174, false}, {6, 6, 250, false}, {-1, 6, 250, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rebirths << " rebirths, " << c.skills << " at " << c.level);
        // Clears the sixth skill of the round before, which would otherwise still count in the
        // case with five.
        VPlayer::Reset();
        VCore::SaveStory[10] = c.rebirths;
        Learn(c.skills, c.level);
        TalkTo(kSage);
        EXPECT_EQ(Said(), c.offered ? "你已可以轮回转世了！" : kRefused);
        EXPECT_EQ(Asked(),
                  c.offered ? Question("您确定要轮回一次吗？将会丢失所有资料并得到更多的初始点数。") : "");
        if (c.offered) Answer("Button_cancel");
        CloseDialog();
        EXPECT_EQ(VCore::SaveStory[10], c.rebirths);
        EXPECT_EQ(VPlayer::Exp, 0);
    }
}

TEST_F(Rebirth, EveryMemberAfterTheConfirm) {
    // Each attribute becomes 20 + 4 x the new count: 24 after the first rebirth, 40 after the
    // fifth. A player already at five may go again, but the count and the attributes stay where
    // they are.
    const struct { int rebirths, after, attribute; } cases[] = {{0, 1, 24}, {4, 5, 40}, {5, 5, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rebirths);
        VPlayer::Reset();
        Live(c.rebirths);
        Confirm();
        EXPECT_EQ(VPlayer::Name, "石破天");
        EXPECT_EQ(VPlayer::Sex, 1);
        EXPECT_EQ(VPlayer::Roleno, 10004);
        EXPECT_EQ(VPlayer::ExHP, 0);
        EXPECT_EQ(VPlayer::Time, 3584);
        EXPECT_EQ(VPlayer::Group, 0);
        EXPECT_EQ(VPlayer::PullPower, 0);
        EXPECT_EQ(VPlayer::PullMagic, 0);
        EXPECT_EQ(VPlayer::NowHP, 100);
        EXPECT_EQ(VPlayer::ValueHP, 100);
        EXPECT_EQ(VPlayer::MaxHP, 100);
        EXPECT_EQ(VPlayer::NowFP, 0);
        EXPECT_EQ(VPlayer::MaxFP, 0);
        EXPECT_EQ(VPlayer::NowMP, 0);
        EXPECT_EQ(VPlayer::MaxMP, 0);
        EXPECT_EQ(VPlayer::Food, 100);
        EXPECT_EQ(VPlayer::Water, 100);
        EXPECT_EQ(VPlayer::Money, 0);
        EXPECT_EQ(VPlayer::Exp, 0);
        EXPECT_EQ(VPlayer::SkillPoint, 0);
        EXPECT_EQ(VPlayer::Luck, 0);
        EXPECT_EQ(VPlayer::pMINGZHONG, 20);
        EXPECT_EQ(VPlayer::pDUOSHAN, 20);
        EXPECT_EQ(VPlayer::Appearance, 0);
        EXPECT_EQ(VPlayer::IsMarried, 0);
        EXPECT_EQ(VPlayer::TeacherID, 0);
        for (int a : {VPlayer::pBILI, VPlayer::pMINJIE, VPlayer::pWUXING, VPlayer::pGENGU})
            EXPECT_EQ(a, c.attribute);
        for (const SkillSlot& s : VPlayer::Skills) {
            // An empty slot holds skill 255, not 0.
            EXPECT_EQ(s.skill, 255);
            EXPECT_EQ(s.level + s.points + s.spare + s.need, 0);
        }
        for (int used : VPlayer::UsedSkills) EXPECT_EQ(used, 255);
        EXPECT_EQ(VPlayer::Goods[1].goods, 33) << "goods and worn goods stay";
        EXPECT_EQ(VPlayer::Goods[1].worn, 1);
        EXPECT_EQ(VPlayer::UsedGoods[VPlayer::WeaponSlot], 33);
        for (int w = 0; w < 40; ++w) {
            // Words 0 to 11 are cleared except the count in word 10; from word 12 on they stay, so
            // word 12 is still 112. The running words are not touched at all.
            const int kept = w == 10 ? c.after : w <= 11 ? 0 : 100 + w;
            EXPECT_EQ(VCore::SaveStory[w], kept) << "saved word " << w;
            EXPECT_EQ(VCore::RamStory[w], 100 + w) << "running word " << w;
        }
        EXPECT_EQ(VUI::leftPoint, 0);
        for (int p : VUI::points) EXPECT_EQ(p, c.attribute);
        EXPECT_EQ(LayersNamed("layer_designpoint"), 1);
        // This test never confirms the points, so it removes the layer itself; otherwise the next
        // round would find two.
        host->removeChildByName("layer_designpoint");
        CloseDialog();
    }
}

// The screen lists constitution before comprehension; the player's record
// keeps them the other way round.
TEST_F(Rebirth, ThePointsGoBackByName) {
    Live(0);
    Confirm();
    // The four add up to 96, the same as four times 24, and all differ, so a swapped pair would
    // show.
    VUI::points[0] = 30, VUI::points[1] = 26, VUI::points[2] = 22, VUI::points[3] = 18;
    // Moved away from 3584 to show that confirming the points sets the time again.
    VPlayer::Time = 4000;
    ConfirmPoints();
    EXPECT_EQ(VPlayer::pBILI, 30);
    EXPECT_EQ(VPlayer::pMINJIE, 26);
    EXPECT_EQ(VPlayer::pGENGU, 22);
    EXPECT_EQ(VPlayer::pWUXING, 18);
    EXPECT_EQ(VPlayer::Time, 3584);
}

TEST_F(Rebirth, ASavedRebirthEndsTheProgramAFailedOneKeepsThePlayer) {
    // The failed save goes first, because after a saved one the program is already ending.
    // Requests add up over both rounds, hence one and then two.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        Live(2);
        Confirm();
        ConfirmPoints();
        ASSERT_EQ(server->requests().size(), saved ? 2u : 1u);
        // The record sent equals one built now, so it was made after the points were applied.
        EXPECT_NE(server->requests().back().body.find("&record=" + SaveRecordText(BuildSaveRecord())),
                  std::string::npos);
        // Both replies arrive as ok; the state inside the body tells a saved record from a failed
        // one.
        ASSERT_TRUE(server->reply(saved ? ScriptedReply::ok("{\"state\":0,\"message\":\"\"}")
                                        : ScriptedReply::ok("{\"state\":1,\"message\":\"忙\"}")));
        Frames(2);
        EXPECT_EQ(eng::Director::get().isEnding(), saved);
        // The rebirth is not undone when the save fails: the count stays at 2 + 1 and the
        // experience at 0.
        EXPECT_EQ(VCore::SaveStory[10], 3);
        EXPECT_EQ(VPlayer::Exp, 0);
        host->removeChildByName("layer_bottomdialog");
        CloseDialog();
    }
}

}  // namespace
