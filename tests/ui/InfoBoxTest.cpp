#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "ui/VUI.h"

namespace {

const char* const kPanel = "layer_infobox/Panel_container/Panel_infobox";
const char* const kText = "layer_infobox/Panel_container/Panel_infobox/Text_info";
const eng::Vec2 kBesideThePanel{100, 650};

class InfoBox : public PopupTest {
  protected:
    // Lets the box on top unfold, releases its button and lets the fold end.
    void Press(const std::string& button) {
        Frames(12);
        tk::tap(tk::find(host->getChildren().back().get(), "Panel_container/Panel_infobox/" + button));
        Frames(12);
    }
};

TEST_F(InfoBox, EachButtonReportsItsCodeOnceTheFoldHasRemovedTheBox) {
    const struct {
        const char* button;
        int code;
        bool slotKept;
    } cases[] = {{"Button_up", 1, true},    {"Button_down", 2, true},    {"Button_left", 3, true},
                 {"Button_right", 4, true}, {"Button_confirm", 5, true}, {"Button_cancel", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<int> got;
        int layersAtReport = -1;
        VUI::InfoBox("要买吗？\n([确定]确认 [取消]放弃)", [&](int code) {
            got.push_back(code);
            layersAtReport = LayersNamed("layer_infobox");
        });
        EXPECT_EQ(tk::textOf(Layer(kText)), "要买吗？\n([确定]确认 [取消]放弃)");
        Frames(12);
        tk::tap(Layer(std::string(kPanel) + "/" + c.button));
        Frames(6);
        EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleY(), 1);
        Frames(5);
        EXPECT_TRUE(got.empty());
        Frames(1);
        EXPECT_EQ(got, std::vector<int>{c.code});
        EXPECT_EQ(layersAtReport, 0);
        EXPECT_EQ(bool(VUI::infoboxCallBack), c.slotKept);
    }
    EXPECT_EQ(Played("audio/popup.mp3"), 6);
    EXPECT_EQ(Played("audio/button.mp3"), 6);
}

TEST_F(InfoBox, UnfoldsSidewaysInTwelveFrames) {
    VUI::InfoBox("你好", ResultCallback());
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleY(), 1);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 1);
}

// A tap outside (on the panel's body too) folds the box without a sound or
// a report, and the callback stays for the next box to replace.
TEST_F(InfoBox, ATapOutsideFoldsItAndReportsNothing) {
    for (const bool onTheBody : {false, true}) {
        SCOPED_TRACE(onTheBody);
        std::vector<int> got;
        VUI::InfoBox("你好", Record(got));
        Frames(12);
        tk::tapAt(onTheBody ? Layer(kText)->worldCenter() : kBesideThePanel);
        Frames(11);
        EXPECT_EQ(LayersNamed("layer_infobox"), 1);
        Frames(1);
        EXPECT_EQ(LayersNamed("layer_infobox"), 0);
        Frames(30);
        EXPECT_TRUE(got.empty());
        EXPECT_TRUE(VUI::infoboxCallBack);
    }
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

TEST_F(InfoBox, ConfirmAndCancelWithinOneFoldReportOnce) {
    std::vector<int> got;
    VUI::InfoBox("你好", Record(got));
    Frames(12);
    tk::tap(Layer(std::string(kPanel) + "/Button_confirm"));
    Frames(3);
    tk::tap(Layer(std::string(kPanel) + "/Button_cancel"));
    tk::tapAt(kBesideThePanel);
    Frames(30);
    EXPECT_EQ(got, std::vector<int>{5});
    EXPECT_TRUE(VUI::infoboxCallBack);
}

// Both boxes open with the newer callback in the slot: the first cancel
// closes the older box and empties the slot, the second reports nothing.
TEST_F(InfoBox, TwoBoxesAndTwoCancelsReportOnce) {
    std::vector<int> a, b;
    VUI::InfoBox("甲", Record(a));
    VUI::InfoBox("乙", Record(b));
    Press("Button_cancel");
    ASSERT_EQ(LayersNamed("layer_infobox"), 1);
    EXPECT_EQ(tk::textOf(Layer(kText)), "乙");
    EXPECT_EQ(b, std::vector<int>{7});
    Press("Button_cancel");
    EXPECT_EQ(LayersNamed("layer_infobox"), 0);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, std::vector<int>{7});
}

// Offers chain boxes: the report opens the next box, shown at once with its
// own callback; after a cancel too, because the slot is emptied before the
// call.
TEST_F(InfoBox, ACallbackOpensTheNextBoxWithItsOwnCallback) {
    for (const char* first : {"Button_confirm", "Button_cancel"}) {
        SCOPED_TRACE(first);
        std::vector<int> a, b;
        VUI::InfoBox("第一问", [&](int code) {
            a.push_back(code);
            VUI::InfoBox("第二问", Record(b));
            EXPECT_EQ(tk::textOf(Layer(kText)), "第二问");
        });
        Press(first);
        ASSERT_EQ(LayersNamed("layer_infobox"), 1);
        Press("Button_confirm");
        EXPECT_EQ(a.size(), 1u);
        EXPECT_EQ(b, std::vector<int>{5});
    }
}

// A notice opened without a callback after a box closed by an arrow: its
// confirm must not reach the earlier callback again.
TEST_F(InfoBox, ABoxWithoutCallbackReportsNothing) {
    std::vector<int> got;
    VUI::InfoBox("问", Record(got));
    Press("Button_left");
    VUI::InfoBox("获得了：\n银两", ResultCallback());
    Press("Button_confirm");
    EXPECT_EQ(got, std::vector<int>{3});
    EXPECT_EQ(LayersNamed("layer_infobox"), 0);
}

}  // namespace
