/*
 * Checks the slider box used to choose a whole number between a minimum and a maximum. Tests open
 * it with ShowSlider, let it unfold for twelve frames, drag the thumb and confirm. The report
 * arrives only after the box has folded for another twelve frames and its layer is gone. A tap
 * beside the box or a second slider ends it without a report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupTestKit.h"
#include "eng/ui/Slider.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_slider";
const char* const kSpine = "layer_slider/Panel_container/Panel_spine";
const char* const kTitle = "layer_slider/Panel_container/Panel_spine/Text_title";
const char* const kValue = "layer_slider/Panel_container/Panel_spine/Text_value";
const char* const kControl = "layer_slider/Panel_container/Panel_spine/slide";
const char* const kConfirm = "layer_slider/Panel_container/Panel_spine/Button_confirm";
const eng::Vec2 kBesideThePanel{640, 660};

class Slider : public PopupTest {
  protected:
    eng::ui::Slider* Control() { return static_cast<eng::ui::Slider*>(Layer(kControl)); }
    // A point on the track, 0 at its left end and 1 at its right.
    eng::Vec2 Along(float fraction) {
        // Measured from the centre, so 0.5 is the middle: on a track 400 wide, 0.275 lies 90 left
        // of it.
        const eng::Vec2 centre = Control()->worldCenter();
        return {centre.x + (fraction - 0.5f) * Control()->getContentSize().width, centre.y};
    }
    // Presses the thumb where it stands and drags it along the track.
    void DragTo(float fraction) {
        // The touch has to begin where the thumb stands now, which percent() gives as 0 to 100.
        // One move goes halfway first, so the thumb follows a path instead of jumping.
        tk::touchBegan(Along(Control()->percent() / 100));
        tk::touchMoved(Along((Control()->percent() / 100 + fraction) / 2));
        tk::touchMoved(Along(fraction));
        tk::touchEnded(Along(fraction));
    }
    // Confirms and waits out the fold.
    void Confirm() {
        // The twelve frames are needed before looking at the result, because the callback runs at
        // the end of the fold.
        tk::tap(Layer(kConfirm));
        Frames(12);
    }
};

TEST_F(Slider, DraggingShowsWholeNumbersAndConfirmReportsTheOneShown) {
    std::vector<int> got;
    VUI::ShowSlider("加力", 12, 30, 10, Record(got));
    EXPECT_EQ(Played("audio/popup.mp3"), 1);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "加力");
    EXPECT_EQ(tk::textOf(Layer(kValue)), "12");
    EXPECT_EQ(Control()->getTag(), 20);
    EXPECT_FLOAT_EQ(Control()->value(), 12);
    Frames(12);
    DragTo(0.275f);  // 10 + 0.275 x 20 = 15.5
    // The fraction is cut off, not rounded: 15.5 shows 15.
    EXPECT_EQ(tk::textOf(Layer(kValue)), "15");
    // Dragging changes only the text; nothing is reported before the confirm.
    EXPECT_TRUE(got.empty());
    DragTo(1);
    EXPECT_EQ(tk::textOf(Layer(kValue)), "30");
    DragTo(0.6f);  // 22
    EXPECT_EQ(tk::textOf(Layer(kValue)), "22");
    Confirm();
    EXPECT_EQ(got, std::vector<int>{22});
    EXPECT_EQ(Played("audio/button.mp3"), 1);
    EXPECT_TRUE(VUI::sliderCallback) << "the slot keeps its callback";
}

TEST_F(Slider, AValueAboveTheMaximumShowsAsGivenAndReportsTheMaximum) {
    std::vector<int> got;
    VUI::ShowSlider("臂力", 35, 30, 10, Record(got));
    // Until it is dragged, the text shows the caller's number, while the control is already held
    // at 30, and the control's value is what gets reported.
    EXPECT_EQ(tk::textOf(Layer(kValue)), "35");
    EXPECT_FLOAT_EQ(Control()->value(), 30);
    Frames(12);
    Confirm();
    EXPECT_EQ(got, std::vector<int>{30});
}

// Whatever is dragged, the report stays in the caller's range: an attribute
// never under 10, the force never -1.
TEST_F(Slider, TheReportNeverLeavesTheCallersRange) {
    struct Case {
        int value, max, min;
        float dragTo;  // fraction of the track; below 0 for no drag
        int reported;
    };
    // Where maximum and minimum are equal, each point of the track gives that one number, so a
    // drag to 0.3 still reports 10. A maximum of 8 under a minimum of 10 acts like 10 to 10, and a
    // value of 5 under the minimum is raised to 10.
    const Case cases[] = {
        {0, 0, 0, 0, 0},                              // force at a maximum of 0
        {0, 0, 0, -1, 0},                             // ... confirmed untouched
        {10, 10, 10, 0, 10},                          // attribute at its floor, nothing left
        {10, 10, 10, 0.3f, 10}, {5, 30, 10, -1, 10},  // a value under the minimum
        {12, 30, 10, 0, 10},                          // dragged to the far left
        {12, 8, 10, 0, 10},                           // a maximum under the minimum holds the minimum
        {12, 8, 10, -1, 10},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        VUI::ShowSlider("悟性", c.value, c.max, c.min, Record(got));
        Frames(12);
        // The text is compared only after a drag, since an untouched box may show a number outside
        // the range.
        if (c.dragTo >= 0) {
            DragTo(c.dragTo);
            EXPECT_EQ(tk::textOf(Layer(kValue)), std::to_string(c.reported)) << c.value << "/" << c.max;
        }
        Confirm();
        EXPECT_EQ(got, std::vector<int>{c.reported}) << c.value << "/" << c.max << "/" << c.min;
    }
}

TEST_F(Slider, UnfoldsThenFoldsAndIsGoneBeforeTheReport) {
    // Stays false if the callback never runs, so the last check covers both the report and its
    // order after the removal.
    bool layerGoneAtReport = false;
    VUI::ShowSlider("法点", 3, 9, 0, [&](int) { layerGoneAtReport = LayersNamed(kLayer) == 0; });
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleX(), 0);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleX(), 0.5);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleX(), 1);
    // Tapped directly because Confirm() would run the whole fold and pass over its middle.
    tk::tap(Layer(kConfirm));
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleX(), 0.5);
    // The fold is horizontal only; the height stays as it is.
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleY(), 1);
    Frames(6);
    EXPECT_TRUE(layerGoneAtReport);
}

TEST_F(Slider, ATapBesideItFoldsItAwayWithoutAReport) {
    std::vector<int> got;
    VUI::ShowSlider("加力", 3, 9, 0, Record(got));
    Frames(12);
    tk::tapAt(kBesideThePanel);
    // The fold lasts as long as after a confirm, but nothing is reported and no button sound is
    // played.
    Frames(12);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

TEST_F(Slider, ASecondSliderReplacesTheFirstAtOnceWithoutAReport) {
    std::vector<int> first, second;
    VUI::ShowSlider("加力", 3, 9, 0, Record(first));
    Frames(12);
    VUI::ShowSlider("法点", 4, 9, 0, Record(second));
    // Checked before a single frame runs: the first layer must go at once, without its fold, or
    // two would be counted.
    ASSERT_EQ(LayersNamed(kLayer), 1);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "法点");
    // Unlike the progress box, which is refreshed in place, the slider is built anew and so starts
    // at width 0.
    EXPECT_FLOAT_EQ(Layer(kSpine)->getScaleX(), 0) << "the new one unfolds";
    Frames(12);
    Confirm();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{4});
}

TEST_F(Slider, WithoutAHostNothingIsShownStoredOrPlayed) {
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::ShowSlider("加力", 3, 9, 0, Record(got));
    // The slot must stay empty as well, so that no later confirm can reach a callback whose box
    // was never shown.
    EXPECT_FALSE(VUI::sliderCallback);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
}

}  // namespace
