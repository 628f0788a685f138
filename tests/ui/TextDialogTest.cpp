/*
 * Opens text dialogs through VUI and steps frames by hand to check where the panel is, when the
 * callback runs and what it is given. The panel slides in over 12 frames, a tap beside it starts a
 * slide out of the same length, and the report of -1 comes at that slide's end. The tests share
 * the static slot VUI::dialogCallBack, which showDialog fills.
 */
#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kPanel = "layer_dialog/Panel_container/Panel_dialog";
const char* const kText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";
const eng::Vec2 kBesideThePanel{640, 200};

class TextDialog : public PopupTest {};

TEST_F(TextDialog, DropsFromTheTopAndReportsMinusOneOnceTheLayerIsGone) {
    // The flag is read inside the callback because a check after the frames could not tell whether
    // the layer went before or after the report.
    std::vector<int> got;
    bool layerGoneAtReport = false;
    VUI::showDialog("你好", [&](int code) {
        got.push_back(code);
        layerGoneAtReport = LayersNamed("layer_dialog") == 0;
    });
    EXPECT_EQ(Played("audio/popup.mp3"), 1);
    EXPECT_EQ(tk::textOf(Layer(kText)), "你好");
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 720);
    // The drop covers 720 - 480 = 240 in 12 frames, 20 a frame, so 6 frames bring the panel to
    // 600.
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 600);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionX(), 40);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 480);

    tk::tapAt(kBesideThePanel);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 600);
    // This makes 11 frames since the tap; the slide out needs one more before it may report.
    Frames(5);
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, std::vector<int>{-1});
    EXPECT_TRUE(layerGoneAtReport);
    EXPECT_EQ(Played("audio/button.mp3"), 0);
    EXPECT_TRUE(VUI::dialogCallBack) << "the slot keeps its callback";
}

TEST_F(TextDialog, TwoTapsWithinTheSlideReportOnce) {
    std::vector<int> got;
    VUI::showDialog("你好", Record(got));
    Frames(12);
    tk::tapAt(kBesideThePanel);
    Frames(6);
    tk::tapAt(kBesideThePanel);
    Frames(6);
    EXPECT_EQ(got, std::vector<int>{-1}) << "the first tap's slide ends and reports";
    // Enough frames for a slide started by the second tap to end as well; a second report would
    // show up here.
    Frames(30);
    EXPECT_EQ(got, std::vector<int>{-1});
    EXPECT_EQ(LayersNamed("layer_dialog"), 0);
}

TEST_F(TextDialog, WithoutCallbackIsSilentAndReportsNothing) {
    std::vector<int> got;
    // The slot is filled beforehand, so a dialog without a callback that wrongly called whatever
    // is stored would leave a -1 in got.
    VUI::dialogCallBack = Record(got);
    VUI::ShowDialog("路过");
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(LayersNamed("layer_dialog"), 0);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
}

TEST_F(TextDialog, NumberedTextsAndANumberWithoutText) {
    VUI::showDialog(6);
    EXPECT_EQ(tk::textOf(Layer(kText)), "客官想买点什么？请随便挑。");
    // The first dialog has to go, or the text path below would match two open layers.
    popup::RemoveOldest("layer_dialog");
    std::vector<int> got;
    // A number without a text still opens a dialog, only with an empty text, and it closes and
    // reports like the others.
    VUI::showDialog(198, Record(got));
    EXPECT_EQ(tk::textOf(Layer(kText)), "");
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(got, std::vector<int>{-1});
}

// The tap on the newer dialog closes the older one, and the dialog without
// a callback reports nothing, so A is never called.
TEST_F(TextDialog, ATapClosesTheOldestDialogAndOnlyTheCallbackFormReports) {
    std::vector<int> a;
    VUI::showDialog("甲", Record(a));
    VUI::ShowDialog("乙");
    Frames(12);
    tk::tapAt(kBesideThePanel);
    Frames(12);
    ASSERT_EQ(LayersNamed("layer_dialog"), 1);
    EXPECT_EQ(tk::textOf(Layer(kText)), "乙");
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(LayersNamed("layer_dialog"), 0);
    EXPECT_TRUE(a.empty());
}

// Stories chain pages: the report opens the next dialog, which stores its
// own callback and is shown at once.
TEST_F(TextDialog, ACallbackOpensTheNextDialogFromItsReport) {
    std::vector<int> a, b;
    VUI::showDialog("第一页", [&](int code) {
        a.push_back(code);
        // This stores a new callback while the present one is still running, and the lambda uses
        // the fixture again on the next line, so replacing the stored callback must not end the
        // running one.
        VUI::showDialog("第二页", Record(b));
        EXPECT_EQ(tk::textOf(Layer(kText)), "第二页");
    });
    tk::tapAt(kBesideThePanel);
    Frames(12);
    ASSERT_EQ(LayersNamed("layer_dialog"), 1);
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(a, std::vector<int>{-1});
    EXPECT_EQ(b, std::vector<int>{-1});
    EXPECT_EQ(Played("audio/popup.mp3"), 2);
}

}  // namespace
