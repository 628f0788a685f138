/*
 * Checks the text strip at the bottom of the screen in its two forms: one that a timer removes and
 * one that stays until tapped. Frames moves the game on in sixtieths of a second, so the frame
 * counts stand for exact times. The timed strips share a counter that numbers their timers, and
 * both forms share a layer name by which they are counted and removed. The tests follow position,
 * sound and layer count from showing to removal.
 */
#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "battle/VBattle.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_bottomdialog";
const char* const kPanel = "layer_bottomdialog/Panel_container/Panel_bottomdialog";
const char* const kText = "layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog";
const eng::Vec2 kAboveTheStrip{640, 500};

class BottomStrip : public PopupTest {
  protected:
    eng::ui::Panel* Panel() { return static_cast<eng::ui::Panel*>(Layer(kPanel)); }
};

TEST_F(BottomStrip, ATimedStripRisesStaysAndGoesExactlyWhenDueWithoutSliding) {
    // 1500 ms are 90 frames: 6 and 6 for the rise from -200 to 0, 77 at rest, and a last one on
    // which the strip goes.
    VUI::ShowBottomDialog("你必须选择你要用的内功心法", 1500);
    EXPECT_EQ(Played("audio/popup.mp3"), 2) << "the sound starts twice";
    EXPECT_EQ(tk::textOf(Layer(kText)), "你必须选择你要用的内功心法");
    EXPECT_FLOAT_EQ(Panel()->getPositionY(), -200);
    Frames(6);
    EXPECT_FLOAT_EQ(Panel()->getPositionY(), -100);
    Frames(6);
    EXPECT_FLOAT_EQ(Panel()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(Panel()->getPositionY(), 0);
    Frames(77);  // 89 frames: 1/60 s before it is due
    ASSERT_EQ(LayersNamed(kLayer), 1);
    EXPECT_FLOAT_EQ(Panel()->getPositionY(), 0);
    Frames(1);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_EQ(VUI::bottomDialogCounter, 1);
}

// The timers are not tied to their strips: each takes the oldest strip.
TEST_F(BottomStrip, ATimerLeftByAStripTappedAwayRemovesTheNextStripEarly) {
    VUI::ShowBottomDialog("甲", 1000);
    // The tap itself runs two frames, so 2 + 12 + 16 = 30 pass before the second strip, and 29 + 1
    // more bring the first timer to its 60th.
    tk::tapAt(kAboveTheStrip);
    Frames(12);
    EXPECT_EQ(LayersNamed(kLayer), 0) << "slid away in 0.2 s";
    EXPECT_TRUE(host->isScheduled("bottomdialog0"));
    Frames(16);  // 0.5 s: the tap's press and release took a frame each
    VUI::ShowBottomDialog("乙", 1000);
    EXPECT_TRUE(host->isScheduled("bottomdialog1"));
    Frames(29);
    EXPECT_EQ(LayersNamed(kLayer), 1);
    Frames(1);  // 1 s after the first strip: its timer fires
    EXPECT_EQ(LayersNamed(kLayer), 0) << "the second strip goes 0.5 s early";
    Frames(30);
    EXPECT_FALSE(host->isScheduled("bottomdialog1")) << "the second timer found nothing";
    EXPECT_EQ(VUI::bottomDialogCounter, 2);
}

TEST_F(BottomStrip, AStripUntilTappedSlidesDownAndReportsNothing) {
    std::vector<int> got;
    // The shared callback slot is filled to show that tapping the strip away does not call it.
    VUI::dialogCallBack = Record(got);
    VUI::ShowBottomInfo("网络连接失败");
    EXPECT_EQ(Played("audio/popup.mp3"), 1);
    Frames(600);
    ASSERT_EQ(LayersNamed(kLayer), 1) << "nothing removes it by time";
    EXPECT_EQ(VUI::bottomDialogCounter, 0);
    tk::tapAt(kAboveTheStrip);
    Frames(6);
    EXPECT_FLOAT_EQ(Panel()->getPositionY(), -100);
    Frames(6);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

// Timed too, a strip takes every touch while it is shown.
TEST_F(BottomStrip, WhileAStripIsShownNothingBelowReacts) {
    const eng::Vec2 below{640, 60};
    ButtonBelow(below);
    VUI::ShowBottomDialog("修炼中断", 1000);
    Frames(12);
    tk::tapAt(below);
    EXPECT_EQ(pressedBelow, 0);
    Frames(12);
    ASSERT_EQ(LayersNamed(kLayer), 0) << "the tap sent it away";
    tk::tapAt(below);
    EXPECT_EQ(pressedBelow, 1);
}

TEST_F(BottomStrip, OverABattleOnlyTheTextShows) {
    // The expected opacity is read from the layout itself. It has to be above 0, or the 0 found
    // during a battle would prove nothing.
    const auto layout = eng::ui::loadLayout("BottomDialog/BottomDialogLayer.csb");
    const int layoutOpacity =
        static_cast<eng::ui::Panel*>(tk::find(layout.get(), "Panel_container/Panel_bottomdialog"))
            ->backgroundOpacity();
    ASSERT_GT(layoutOpacity, 0);
    VBattle::IsBattleNow = 1;
    VUI::ShowBottomInfo("你的攻击被挡开了");
    EXPECT_EQ(Panel()->backgroundOpacity(), 0);
    // Panel() looks the strip up by name, so the first one must go before the second can be
    // examined.
    popup::RemoveOldest(kLayer);
    VBattle::IsBattleNow = 0;
    VUI::ShowBottomInfo("你的攻击被挡开了");
    EXPECT_EQ(Panel()->backgroundOpacity(), layoutOpacity);
}

TEST_F(BottomStrip, WithoutAHostOnlyTheTimedStripsFirstSoundPlays) {
    MapScene::Instance = nullptr;
    VUI::ShowBottomInfo("甲");
    VUI::ShowBottomDialog("乙", 1000);
    // 90 frames go past the 1000 ms, so a strip or timer made without a host would have shown its
    // effect by now.
    Frames(90);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_EQ(Played("audio/popup.mp3"), 1);
    EXPECT_EQ(VUI::bottomDialogCounter, 0);
}

}  // namespace
