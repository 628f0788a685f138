/*
 * Checks the dialog in which a player spreads points over four attributes, each set by a slider of
 * its own. The state lives in globals, VUI::points and VUI::leftPoint, which Open fills before it
 * shows the dialog. A test then goes through OpenSlider, DragTo and ConfirmSlider in that order,
 * and reads the result from the same globals. The rule behind most checks is that points only move
 * between the attributes and the points left, so Total stays the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "PopupTestKit.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/Slider.h"
#include "ui/VUI.h"

namespace {

const char* const kTitle = "layer_designpoint/Panel_container/Text_title";
const char* const kConfirm = "layer_designpoint/Panel_container/Button_confirm";
const char* const kControl = "layer_slider/Panel_container/Panel_spine/slide";
const char* const kSliderTitle = "layer_slider/Panel_container/Panel_spine/Text_title";
const char* const kSliderConfirm = "layer_slider/Panel_container/Panel_spine/Button_confirm";

class DesignPoint : public PopupTest {
  protected:
    // The globals have to be set before DesignPoint is called, since the dialog shows them as it
    // opens. Pass exactly four points: Total and the checks read four entries, and the copy does
    // not test the length. Reports are added to one list and are not cleared between calls.
    void Open(const std::vector<int>& points, int left, int rebirths = 0) {
        std::copy(points.begin(), points.end(), VUI::points);
        VUI::leftPoint = left;
        VCore::SaveStory[10] = rebirths;
        VUI::DesignPoint(Record(reports));
    }
    // k counts from 0 as in VUI::points, while the button names count from 1.
    static std::string Button(int k) {
        return "layer_designpoint/Panel_container/Button_" + std::to_string(k + 1);
    }
    eng::ui::Slider* Control() { return static_cast<eng::ui::Slider*>(Layer(kControl)); }
    // Taps attribute k and lets its slider unfold.
    void OpenSlider(int k) {
        tk::tap(Layer(Button(k)));
        Frames(12);
    }
    // Drags the thumb from where it stands to a fraction of the track.
    void DragTo(float fraction) {
        // Fractions run from 0 at the left end of the track to 1 at the right. On a track 200 wide
        // centred at 640, 0.25 lies at 640 - 0.25 x 200 = 590. The touch begins where the thumb
        // stands, so the same drag works from any starting value.
        const eng::Vec2 centre = Control()->worldCenter();
        const float width = Control()->getContentSize().width;
        auto along = [&](float f) { return eng::Vec2{centre.x + (f - 0.5f) * width, centre.y}; };
        tk::touchBegan(along(Control()->percent() / 100));
        tk::touchMoved(along(fraction));
        tk::touchEnded(along(fraction));
    }
    void ConfirmSlider() {
        tk::tap(Layer(kSliderConfirm));
        Frames(12);
    }
    // Counts the points left as well, which may be negative, so a correct move between attribute
    // and rest leaves this sum alone.
    static int Total() { return std::accumulate(VUI::points, VUI::points + 4, 0) + VUI::leftPoint; }

    std::vector<int> reports;
};

TEST_F(DesignPoint, ShowsThePointsLeftTheFourAttributesAndThePlayersLook) {
    VPlayer::Roleno = 10132;
    Open({25, 20, 19, 21}, 3);
    EXPECT_EQ(tk::textOf(Layer(kTitle)), "剩余点数:3");
    EXPECT_EQ(tk::textOf(Layer(Button(0))), "臂力:25");
    EXPECT_EQ(tk::textOf(Layer(Button(1))), "敏捷:20");
    EXPECT_EQ(tk::textOf(Layer(Button(2))), "根骨:19");
    EXPECT_EQ(tk::textOf(Layer(Button(3))), "悟性:21");
    eng::Node* look = Layer("layer_designpoint/Panel_container/10132");
    ASSERT_TRUE(look);
    // The negative x scale mirrors the figure, and both axes are doubled.
    EXPECT_FLOAT_EQ(look->getScaleX(), -2);
    EXPECT_FLOAT_EQ(look->getScaleY(), 2);
    EXPECT_EQ(look->getPosition(), eng::Vec2(226, 362));
    auto* armature = dynamic_cast<eng::Armature*>(look->getChildren().front().get());
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->currentAnimation(), "rest");
}

// Each slider's range and what its report does, worked out by hand: the cap
// is (rebirths + 15) x 2; an attribute may take its points and the points
// left up to the cap, or the cap when the points left are below 0.
TEST_F(DesignPoint, EachAttributeSliderRunsFromTenToItsShareOfThePoints) {
    // Traced: with 20 points, 15 left and no rebirth, 20 + 15 = 35 is held at the cap of 30;
    // taking all of it costs 10 and leaves 5. Five rebirths lift the cap to 40, so 20 + 30 is held
    // there and 10 remain. An attribute of 35 opens on a slider that ends at 30, so confirming
    // without a drag gives 5 back. With -3 left the slider runs to the cap, yet an untouched 23
    // stays 23.
    const struct Case {
        const char* what;
        std::vector<int> points;
        int left, rebirths, k;
        const char* title;
        int max;
        float dragTo;  // a fraction of the track; below 0 confirms without dragging
        int value, leftAfter;
    } cases[] = {
        {"first character, none left", {25, 20, 20, 20}, 0, 0, 0, "臂力", 25, 0, 10, 15},
        {"15 left after lowering 臂力", {10, 20, 20, 20}, 15, 0, 1, "敏捷", 30, 1, 30, 5},
        {"points left -3", {20, 20, 20, 23}, -3, 0, 3, "悟性", 30, -1, 23, -3},
        {"five rebirths", {20, 20, 20, 20}, 30, 5, 2, "根骨", 40, 1, 40, 10},
        {"one rebirth", {20, 20, 20, 20}, 30, 1, 2, "根骨", 32, 1, 32, 18},
        {"35 above the cap", {35, 20, 20, 20}, 0, 0, 0, "臂力", 30, -1, 30, 5},
        {"10 with none left", {10, 20, 20, 20}, 0, 0, 0, "臂力", 10, 0, 10, 0},
        {"5 with none left is not raised", {5, 20, 20, 20}, 0, 0, 0, "臂力", 5, 1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.points, c.left, c.rebirths);
        const int total = Total();
        OpenSlider(c.k);
        EXPECT_EQ(tk::textOf(Layer(kSliderTitle)), c.title);
        EXPECT_FLOAT_EQ(Control()->maximum(), float(c.max));
        // With a maximum of 10 or 5 there is no range above 10 to speak of, so the minimum is not
        // checked.
        if (c.max > 10) {
            EXPECT_FLOAT_EQ(Control()->minimum(), 10);
        }
        if (c.dragTo >= 0) DragTo(c.dragTo);
        ConfirmSlider();
        EXPECT_EQ(VUI::points[c.k], c.value);
        EXPECT_EQ(VUI::leftPoint, c.leftAfter);
        EXPECT_EQ(Total(), total);
        EXPECT_EQ(tk::textOf(Layer(kTitle)), "剩余点数:" + std::to_string(c.leftAfter));
        // The lookups go by layer name, so this case's dialog must be gone before the next one
        // opens.
        host->removeAllChildren();
    }
}

// Whatever the player drags, confirms or taps away, the points only move:
// their total with the points left stays, and no attribute that started at
// 10 or more goes under 10 or over the cap.
TEST_F(DesignPoint, RandomSliderPlayKeepsThePointsAndTheBounds) {
    // The fixed seed gives the same moves on every run, so a failure can be repeated from the
    // round and move it prints.
    std::mt19937 dice(31);
    for (int round = 0; round < 8; ++round) {
        const int rebirths = int(dice() % 6);
        const int cap = (rebirths + 15) * 2;
        std::vector<int> start;
        // Starts lie between 10 and 30, and the cap is at least 30, so no attribute begins outside
        // the bounds checked below.
        for (int k = 0; k < 4; ++k) start.push_back(10 + int(dice() % 21));
        // Ranges from -3 to 15, which takes in the case where the points left are below 0.
        const int left = int(dice() % 19) - 3;
        Open(start, left, rebirths);
        const int total = Total();
        for (int move = 0; move < 12; ++move) {
            OpenSlider(int(dice() % 4));
            DragTo(float(dice() % 101) / 100);
            // About one slider in four is tapped away instead of confirmed; the total and the
            // bounds must hold either way.
            if (dice() % 4 == 0) {
                TapInFrame({640, 660});
                Frames(12);
            } else {
                ConfirmSlider();
            }
            ASSERT_EQ(Total(), total) << "round " << round << " move " << move;
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(VUI::points[k], 10);
                EXPECT_LE(VUI::points[k], std::max(cap, start[size_t(k)]));
            }
        }
        host->removeAllChildren();
    }
}

TEST_F(DesignPoint, ConfirmClosesAndReportsZeroOnlyWithNoPointsLeft) {
    Open({25, 20, 20, 20}, 5);
    tk::tap(Layer(kConfirm));
    Frames(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(LayersNamed("layer_designpoint"), 1);
    EXPECT_EQ(Played("audio/button.mp3"), 1) << "with points left it only sounds";
    TapInFrame({640, 40});
    EXPECT_EQ(LayersNamed("layer_designpoint"), 1) << "a tap beside the buttons does nothing";
    OpenSlider(0);
    // 25 + 5 = 30 is also the cap without rebirths, so the far end of the track uses up exactly
    // what is left.
    DragTo(1);  // 臂力 30 takes the five left
    ConfirmSlider();
    ASSERT_EQ(VUI::leftPoint, 0);
    int layersAtReport = -1;
    // Replaces the callback given by Open while the dialog is showing. It counts the layers at the
    // moment of the report: 0 means that the dialog is gone before the callback runs, and -1 would
    // mean that it never ran.
    VUI::designPointCallback = [&](int code) {
        reports.push_back(code);
        layersAtReport = LayersNamed("layer_designpoint");
    };
    tk::tap(Layer(kConfirm));
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_EQ(layersAtReport, 0);
    EXPECT_FALSE(VUI::designPointCallback) << "the report empties the slot";
    EXPECT_EQ(VUI::points[0], 30);
}

TEST_F(DesignPoint, WithoutAHostShowsNothingAndKeepsNothing) {
    MapScene::Instance = nullptr;
    Open({20, 20, 20, 20}, 0);
    // The points were still written by Open itself; what must not remain is a layer or the
    // callback.
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_FALSE(VUI::designPointCallback);
}

}  // namespace
