/*
 * Shows the loading overlay over the test host and checks its text, its silence, the speed of its
 * spinner and how it holds touches back. Time moves on only through Frames, so angles are compared
 * with a counted number of frames. Nodes are looked up by path after each step, since a second
 * overlay takes the place of the first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PopupTestKit.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_loading";
const char* const kTitle = "layer_loading/Panel_container/Text_title";
const char* const kSpinner = "layer_loading/Panel_container/Image_1";

class LoadingOverlay : public PopupTest {};

TEST_F(LoadingOverlay, ShowsItsTitleSilentlyAndTurnsOnceInFiveSeconds) {
    VUI::ShowLoading("正在登录...");
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "正在登录...");
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
    Frames(75);  // 1.25 s: a quarter turn
    EXPECT_NEAR(Layer(kSpinner)->getRotation(), 90, 0.01);
    Frames(225);  // 5 s: a whole turn, and on it goes
    // 300 frames have passed by now. The remainder lets the angle grow past 360: 375 frames later
    // on stand for 450 degrees, which leaves 90.
    EXPECT_NEAR(std::fmod(Layer(kSpinner)->getRotation(), 360.0f), 0, 0.01);
    Frames(75);
    EXPECT_NEAR(std::fmod(Layer(kSpinner)->getRotation(), 360.0f), 90, 0.01);
}

TEST_F(LoadingOverlay, ATapBesideItDoesNothingAndNothingBelowReacts) {
    const eng::Vec2 below{200, 600};
    ButtonBelow(below);
    VUI::ShowLoading("正在保存...");
    tk::tapAt(below);
    tk::tapAt({640, 360});
    Frames(60);
    EXPECT_EQ(LayersNamed(kLayer), 1);
    EXPECT_EQ(pressedBelow, 0);
    VUI::HideLoading();
    // The same point now counts a press, so it was the overlay that held the first tap back.
    tk::tapAt(below);
    EXPECT_EQ(pressedBelow, 1);
}

TEST_F(LoadingOverlay, ASecondOverlayReplacesTheFirstAndOneHideRemovesIt) {
    VUI::ShowLoading("正在保存...");
    VUI::ShowLoading("正在登录...");
    ASSERT_EQ(LayersNamed(kLayer), 1);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "正在登录...");
    VUI::HideLoading();
    EXPECT_EQ(LayersNamed(kLayer), 0);
    VUI::HideLoading();  // none left: nothing happens
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(LoadingOverlay, WithoutAHostNothingHappens) {
    MapScene::Instance = nullptr;
    VUI::ShowLoading("正在登录...");
    VUI::HideLoading();
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

}  // namespace
