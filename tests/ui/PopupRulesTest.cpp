#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "eng/ui/Button.h"
#include "ui/VUI.h"

namespace {

class PopupRules : public PopupTest {};

TEST_F(PopupRules, WithoutAHostNothingIsShownStoredPlayedOrReported) {
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::showDialog("你好", Record(got));
    VUI::showDialog(6, Record(got));
    VUI::ShowDialog("你好");
    VUI::showDialog(6);
    VUI::ShowInversDialog(6, Record(got));
    VUI::InfoBox("你好", Record(got));
    VUI::ShowItemList(320, 400, {"甲", "乙"}, Record(got), "");
    VUI::ShowItemList(320, 400, 320, 340, {"甲", "乙"}, Record(got), "");
    tk::tapAt({640, 360});
    Frames(30);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_FALSE(VUI::dialogCallBack);
    EXPECT_FALSE(VUI::infoboxCallBack);
    EXPECT_FALSE(VUI::itemlistCallback);
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
    EXPECT_TRUE(got.empty());
}

// The drawing order is the host's child count, not "above everything": a
// child of the host with a higher order stays above the pop-ups.
TEST_F(PopupRules, LayersAreNamedByKindAndAddedAtTheHostsChildCount) {
    host->addChild(eng::Node::create(), 5);
    VUI::ShowDialog("甲");
    VUI::ShowInversDialog(6, ResultCallback());
    ASSERT_EQ(host->getChildrenCount(), 3u);
    EXPECT_EQ(host->getChildren()[0]->getName(), "layer_dialog");
    EXPECT_EQ(host->getChildren()[0]->getLocalZOrder(), 1);
    EXPECT_EQ(host->getChildren()[1]->getName(), "layer_inversedialog");
    EXPECT_EQ(host->getChildren()[1]->getLocalZOrder(), 2);
    EXPECT_EQ(host->getChildren()[2]->getLocalZOrder(), 5);
}

// While a pop-up is open nothing below it reacts, wherever the touch lands;
// what lies below reacts again once it is gone.
TEST_F(PopupRules, ThePopupOnTopTakesEveryTouch) {
    auto button = eng::ui::Button::create();
    button->setContentSize({200, 100});
    button->setPosition(30, 310);  // under the left button of the page
    int pressed = 0;
    button->addTouchEventListener([&](eng::ui::Widget*, eng::ui::TouchEventType type) {
        pressed += type == eng::ui::TouchEventType::Ended;
    });
    host->addChild(button);
    std::vector<int> page;
    VUI::ShowInversDialog(6, Record(page));
    VUI::ShowDialog("乙");
    const eng::Vec2 left = Layer("layer_inversedialog/Panel_container/Button_left")->worldCenter();

    tk::tapAt(left);
    Frames(12);
    EXPECT_EQ(LayersNamed("layer_dialog"), 0);
    EXPECT_TRUE(page.empty()) << "the dialog on top took the tap";
    tk::tapAt(left);
    EXPECT_EQ(page, std::vector<int>{3});
    EXPECT_EQ(pressed, 0);
    tk::tapAt(left);
    EXPECT_EQ(pressed, 1);
}

// Touches inside real frames: the tap's frame starts the 0.2 s slide, which
// ends twelve frames later.
TEST_F(PopupRules, AClosingSlideLastsTwelveFramesAfterTheTapsFrame) {
    std::vector<int> got;
    VUI::showDialog("你好", Record(got));
    Frames(12);
    TapInFrame({640, 200});
    Frames(11);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(LayersNamed("layer_dialog"), 1);
    Frames(1);
    EXPECT_EQ(got, std::vector<int>{-1});
}

}  // namespace
