/*
 * Checks how a talk picks its text and fills in the names, from a fixed line, a common draw or a
 * pending visit errand. Talks go through the same two calls as the game's: the person is named
 * first, because the text takes that name, and then addressed. Results are read from the dialog on
 * the host, from the recorded dice draws and from the errand's fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ui/PopupTestKit.h"
#include "ScriptedDice.h"
#include "data/ErrandRecord.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

const char* const kDialogText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";
constexpr int kGuard = 32, kFlowerGirl = 8, kVillain = 179;

class Talk : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        VPlayer::Name = "石破天";
    }
    // The map scene names the person tapped before the menu's talk.
    void TalkTo(int npc) {
        VUI::CreateNPCLastItem(npc);
        VTalk::Talkto(npc);
    }
    std::string Said() { return tk::textOf(Layer(kDialogText)).value_or(""); }
    // Removes the layer outright, without its closing animation, so the host is empty at once and
    // no frames need to run.
    void CloseDialog() { host->removeChildByName("layer_dialog"); }
};

TEST_F(Talk, AFixedTextWithBothNamesFilled) {
    ScriptedDice dice;
    TalkTo(kFlowerGirl);
    EXPECT_EQ(Said(), "卖花妞笑眯眯地说：石破天，买朵花吧，戴在身上香喷喷的！");
    EXPECT_TRUE(dice.Draws().empty());
    EXPECT_EQ(Played("audio/popup.mp3"), 0) << "a plain text dialog";
}

// Common talk draws one of texts 0..4.
TEST_F(Talk, CommonTalkPicksAmongTheFirstFiveTexts) {
    const char* const said[] = {
        "民团团丁说道：这位朋友面生得很，是刚到这里的吧？",
        "民团团丁说道：最近江湖上不太平，石破天你出门可要多加小心。",
        "民团团丁叹了口气：唉，这年头，日子越来越难过了。",
        "民团团丁说道：听说镇外的山里出了强盗，没事还是别乱跑的好。",
        "民团团丁上下打量了你几眼，笑道：石破天，看你骨骼清奇，将来必成大器！",
    };
    for (int k = 0; k < 5; ++k) {
        ScriptedDice dice({k});
        TalkTo(kGuard);
        EXPECT_EQ(Said(), said[k]);
        // One recorded draw with a bound of 5, so the results are 0 to 4.
        EXPECT_EQ(dice.Draws(), std::vector<int>{5});
        CloseDialog();
    }
}

// The roaming villain talks by his pristine row whatever his rebuilt one
// says; a number without a story does nothing when handed to the stories.
TEST_F(Talk, TheVillainMakesCommonTalkAndUnscriptedNumbersNoStory) {
    VNPCData::NPCMapProperty[kVillain][0] = 68;
    ScriptedDice dice({2});
    TalkTo(kVillain);
    EXPECT_EQ(Said(), VUI::NPCName + "叹了口气：唉，这年头，日子越来越难过了。");
    CloseDialog();
    for (int npc : {kGuard, kFlowerGirl, 158, -1}) {
        VTalk::DealStorys(npc);
        EXPECT_EQ(host->getChildren().size(), 0u) << npc;
    }
}

TEST_F(Talk, NamesWithPlaceholdersInThemAreNotFilledAgain) {
    VUI::NPCName = "$n老$";
    VPlayer::Name = "$o$n";
    // $o takes the person's name and $n the player's, in a single pass. Filling the result again
    // would replace the $n inside "$n老$". A $ followed by neither letter stays as it is.
    EXPECT_EQ(VTalk::FillNames("$o说：$n，$o$n$"), "$n老$说：$o$n，$n老$$o$n$");
    EXPECT_EQ(VTalk::FillNames("$$oo$nn"), "$$n老$o$o$nn");
    EXPECT_EQ(VTalk::FillNames(""), "");
    ScriptedDice dice({1});
    VTalk::CommonTalk();
    EXPECT_EQ(Said(), "$n老$说道：最近江湖上不太平，$o$n你出门可要多加小心。");
}

TEST_F(Talk, AVisitTargetSaysTheArrivalOnceThenTalksAsUsual) {
    // The record is a view: writes through this const object reach the state the talk reads, and
    // Done is read back the same way.
    const ErrandRecord visit = ErrandRecord::Visit();
    visit.Target() = kFlowerGirl;
    visit.Active() = 1;
    TalkTo(kFlowerGirl);
    EXPECT_EQ(Said(), "哦？是村长让你来看我的？难得他老人家还记挂着我，替我谢谢他！");
    EXPECT_EQ(visit.Done(), 1);
    CloseDialog();
    TalkTo(kFlowerGirl);
    EXPECT_EQ(Said(), "卖花妞笑眯眯地说：石破天，买朵花吧，戴在身上香喷喷的！");
}

TEST_F(Talk, WithoutAHostTheVisitIsStillDone) {
    MapScene::Instance = nullptr;
    const ErrandRecord visit = ErrandRecord::Visit();
    visit.Target() = kGuard;
    visit.Active() = 1;
    TalkTo(kGuard);
    EXPECT_EQ(visit.Done(), 1);
}

}  // namespace
