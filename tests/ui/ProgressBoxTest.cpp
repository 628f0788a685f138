/*
 * Checks the progress box that a running activity shows and refreshes. ShowProgress either builds
 * the box or, when one is open, changes its title and bar and leaves the first callback in place.
 * Cancel folds the box over twelve frames, removes it and reports -1, while an activity that
 * removes the layer itself causes no report. The tests keep callbacks apart by giving each its own
 * vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupTestKit.h"
#include "eng/ui/LoadingBar.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_progress";
const char* const kPanel = "layer_progress/Panel_container/Panel_progressbar";
const char* const kBar = "layer_progress/Panel_container/Panel_progressbar/LoadingBar_progress";
const char* const kTitle = "layer_progress/Panel_container/Panel_progressbar/Text_title";
const char* const kCancel = "layer_progress/Panel_container/Panel_progressbar/Button_cancel";

class ProgressBox : public PopupTest {
  protected:
    // Needs an open box, as the bar is dereferenced unchecked.
    float Percent() { return static_cast<eng::ui::LoadingBar*>(Layer(kBar))->percent(); }
};

TEST_F(ProgressBox, ARefreshKeepsOneBoxAndItsFirstCallback) {
    std::vector<int> first, later;
    VUI::ShowProgress("请教", 3, 100, Record(first));
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
    EXPECT_FLOAT_EQ(Percent(), 3);
    Frames(12);
    VUI::ShowProgress("请教", 4, 100, Record(later));
    ASSERT_EQ(LayersNamed(kLayer), 1);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "请教(4/100)");
    EXPECT_FLOAT_EQ(Percent(), 4);
    // A refresh may change title and maximum too: 150 of 600 is 25 percent. Its empty callback
    // must not displace the first one, which the cancel below still reaches.
    VUI::ShowProgress("打坐", 150, 600, ResultCallback());
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "打坐(150/600)");
    EXPECT_FLOAT_EQ(Percent(), 25);

    tk::tap(Layer(kCancel));
    EXPECT_EQ(Played("audio/button.mp3"), 1);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0.5);
    Frames(6);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_EQ(first, std::vector<int>{-1});
    EXPECT_TRUE(later.empty());
    EXPECT_TRUE(VUI::progressCallback) << "the slot keeps its callback";
}

// After every level gained an activity shows 0 of 0.
TEST_F(ProgressBox, ZeroOfZeroShowsAnEmptyBar) {
    // A maximum of 0 has no ratio to show; the bar must read 0.
    VUI::ShowProgress("练功", 0, 0, ResultCallback());
    EXPECT_FLOAT_EQ(Percent(), 0);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "练功(0/0)");
}

TEST_F(ProgressBox, UnfoldsAndOnlyCancelOrItsActivityCloseIt) {
    const eng::Vec2 below{640, 650};
    // Added before the box, so it lies under it.
    ButtonBelow(below);
    std::vector<int> got;
    VUI::ShowProgress("冥思", 1, 10, Record(got));
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0);
    Frames(12);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 1);
    tk::tapAt(below);
    tk::tapAt({640, 360});
    // Far longer than the twelve frames of a fold, so a close set off by either tap would have
    // finished by now.
    Frames(30);
    EXPECT_EQ(LayersNamed(kLayer), 1);
    EXPECT_EQ(pressedBelow, 0);
    EXPECT_TRUE(got.empty());
    // The activity stops: it removes the box itself, and nothing is reported.
    popup::RemoveOldest(kLayer);
    // The same point now reaches the button, which shows that the box had been taking the touch.
    tk::tapAt(below);
    EXPECT_EQ(pressedBelow, 1);
    EXPECT_TRUE(got.empty());
}

// A box built later stores the callback it is given.
TEST_F(ProgressBox, ANewBoxAfterACancelStoresItsOwnCallback) {
    std::vector<int> first, second;
    VUI::ShowProgress("请教", 3, 100, Record(first));
    Frames(12);
    tk::tap(Layer(kCancel));
    Frames(12);
    // The slot still holds the first callback after a cancel, so the new box has to overwrite it.
    // Otherwise the first vector would receive a second -1.
    VUI::ShowProgress("请教", 0, 100, Record(second));
    Frames(12);
    tk::tap(Layer(kCancel));
    Frames(12);
    EXPECT_EQ(first, std::vector<int>{-1});
    EXPECT_EQ(second, std::vector<int>{-1});
}

TEST_F(ProgressBox, WithoutAHostNothingIsShownOrStored) {
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::ShowProgress("请教", 3, 100, Record(got));
    EXPECT_FALSE(VUI::progressCallback);
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

}  // namespace
