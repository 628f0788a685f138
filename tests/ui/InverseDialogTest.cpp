#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "data/VDialog.h"
#include "ui/VUI.h"

namespace {

const char* const kText = "layer_inversedialog/Panel_container/Text_dialog";
const eng::Vec2 kBesideTheButtons{400, 300};

class InversePage : public PopupTest {
  protected:
    void TapButton(const std::string& name) { tk::tap(Layer("layer_inversedialog/Panel_container/" + name)); }
};

TEST_F(InversePage, EachButtonReportsItsCodeAfterTheLayerIsGone) {
    const struct {
        const char* button;
        int code;
    } cases[] = {{"Button_up", 1}, {"Button_down", 2}, {"Button_left", 3}, {"Button_right", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<int> got;
        int layersAtReport = -1;
        VUI::ShowInversDialog(6, [&](int code) {
            got.push_back(code);
            layersAtReport = LayersNamed("layer_inversedialog");
        });
        EXPECT_EQ(tk::textOf(Layer(kText)), VDialog::GetDialog(6));
        TapButton(c.button);
        EXPECT_EQ(got, std::vector<int>{c.code});
        EXPECT_EQ(layersAtReport, 0);
    }
    EXPECT_EQ(Played("audio/button.mp3"), 4);
    EXPECT_EQ(Played("audio/popup.mp3"), 0) << "the page opens silently";
}

TEST_F(InversePage, ATapBesideTheButtonsReportsMinusOneWithoutSound) {
    std::vector<int> got;
    VUI::ShowInversDialog(6, Record(got));
    tk::tapAt(kBesideTheButtons);
    EXPECT_EQ(got, std::vector<int>{-1});
    EXPECT_EQ(LayersNamed("layer_inversedialog"), 0);
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
    EXPECT_TRUE(VUI::dialogCallBack) << "the slot keeps its callback";
}

// A page opened with no callback empties the slot: the callback of the page
// that opened it is not called again.
TEST_F(InversePage, APageWithoutCallbackAfterOneClosedByAButtonReportsNothing) {
    std::vector<int> got;
    VUI::ShowInversDialog(6, [&](int code) {
        got.push_back(code);
        VUI::ShowInversDialog(7, ResultCallback());
    });
    TapButton("Button_left");
    ASSERT_EQ(LayersNamed("layer_inversedialog"), 1);
    TapButton("Button_up");
    VUI::ShowInversDialog(7, ResultCallback());
    tk::tapAt(kBesideTheButtons);
    EXPECT_EQ(got, std::vector<int>{3});
    EXPECT_EQ(LayersNamed("layer_inversedialog"), 0);
}

// Both pages are open; the one drawn on top is touched, the oldest closes,
// and each report goes to the callback the slot holds (the newest's).
TEST_F(InversePage, TwoPagesCloseOldestFirstAndReportToTheNewestCallback) {
    std::vector<int> a, b;
    VUI::ShowInversDialog(6, Record(a));
    VUI::ShowInversDialog(7, Record(b));
    TapButton("Button_left");
    ASSERT_EQ(LayersNamed("layer_inversedialog"), 1);
    EXPECT_EQ(tk::textOf(Layer(kText)), VDialog::GetDialog(7));
    TapButton("Button_right");
    EXPECT_EQ(LayersNamed("layer_inversedialog"), 0);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, (std::vector<int>{3, 4}));
}

// The death pages: each page's report opens the next under the same name.
// A quick double tap queues two closes before the first runs; the second
// must not close the page the first one opened.
TEST_F(InversePage, TwoReleasesInOneFrameLeaveTheNextPageOpen) {
    std::vector<int> got;
    int page = 0;
    std::function<void(int)> next = [&](int code) {
        got.push_back(code);
        VUI::ShowInversDialog(6 + ++page, next);
    };
    VUI::ShowInversDialog(6, next);
    const eng::Vec2 down = Layer("layer_inversedialog/Panel_container/Button_down")->worldCenter();
    TapInFrame(down, 2);
    EXPECT_EQ(got, std::vector<int>{2});
    ASSERT_EQ(LayersNamed("layer_inversedialog"), 1);
    EXPECT_EQ(tk::textOf(Layer(kText)), VDialog::GetDialog(7));
    TapInFrame(kBesideTheButtons, 2);
    EXPECT_EQ(got, (std::vector<int>{2, -1}));
    EXPECT_EQ(tk::textOf(Layer(kText)), VDialog::GetDialog(8));
}

}  // namespace
