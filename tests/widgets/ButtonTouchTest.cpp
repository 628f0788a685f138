/*
 * Sends touches to a button from the test layout and checks which events its listener gets, which
 * picture it shows and whether the container behind it sees the touch. A touch the button takes
 * never raises tapAways; one it refuses falls through and counts there. SetUp builds a new layout
 * for each test, and record collects the button's events in the shared list events.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"

namespace {

using namespace eng::ui;
using T = TouchEventType;

class ButtonTouch : public WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        openLayout();
    }
    // Looked up anew on each call, so it stays valid when a test throws the layout away and opens
    // another.
    Button& confirm() { return widget<Button>("Panel_container/Panel_box/Button_confirm"); }
    // Button_confirm lies at (120, 120) .. (280, 180) on the screen.
    const eng::Vec2 inside{200, 150};
    const eng::Vec2 outside{500, 650};
};

TEST_F(ButtonTouch, ActsOnlyOnReleaseInside) {
    record(confirm());
    tk::touchBegan(inside);
    EXPECT_EQ(events, (std::vector<T>{T::Began}));
    EXPECT_EQ(confirm().look(), Button::Look::Pressed);
    EXPECT_EQ(confirm().currentImage(), "ui/btn_down.png");
    tk::touchEnded(inside);
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Ended}));
    EXPECT_EQ(confirm().look(), Button::Look::Normal);
    EXPECT_EQ(tapAways, 0) << "the button keeps its touch from the container";
}

TEST_F(ButtonTouch, ReleaseOutsideCancels) {
    record(confirm());
    tk::touchBegan(inside);
    tk::touchMoved(outside);
    EXPECT_EQ(confirm().look(), Button::Look::Normal) << "the pressed look follows the finger";
    tk::touchEnded(outside);
    // The button goes on receiving moves after the finger has left it, and the release outside
    // arrives as Canceled in place of Ended.
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Moved, T::Canceled}));
    EXPECT_EQ(tapAways, 0);
}

TEST_F(ButtonTouch, HiddenOrDisabledWidgetsNeverReact) {
    struct Case {
        const char* name;
        std::function<void(Panel& box, Button& button)> change;
    };
    const Case cases[] = {
        {"hidden", [](Panel&, Button& b) { b.setVisible(false); }},
        {"parent hidden", [](Panel& box, Button&) { box.setVisible(false); }},
        {"disabled", [](Panel&, Button& b) { b.setEnabled(false); }},
        {"parent disabled", [](Panel& box, Button&) { box.setEnabled(false); }},
        {"touch off", [](Panel&, Button& b) { b.setTouchEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes stay on the widgets, so each case needs a new layout, and the events and the
        // counter are set back so that the case before does not count.
        scene->removeAllChildren();
        openLayout();
        events.clear();
        tapAways = 0;
        record(confirm());
        c.change(widget<Panel>("Panel_container/Panel_box"), confirm());
        tk::tapAt(inside);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(tapAways, 1) << "the touch goes on to the container";
    }
}

TEST_F(ButtonTouch, TapOnAnInnerPanelCountsAsTapAway) {
    // Panel_box takes no touches itself, so a tap on its bare area reaches the container.
    tk::tapAt({650, 400});  // on Panel_box, on none of its widgets
    EXPECT_EQ(tapAways, 1);
    tk::tap(tk::find("layer_widgets/Panel_container/Panel_box/Panel_off/Button_inner"));
    EXPECT_EQ(tapAways, 1) << "a button inside an inner panel still takes its touch";
}

TEST_F(ButtonTouch, HandlerCanBeReplacedAndMayRemoveTheButton) {
    int first = 0;
    int second = 0;
    // Adding a listener replaces the one before, so this one never runs and first stays 0.
    confirm().addTouchEventListener([&](Widget*, T t) { first += t == T::Ended; });
    confirm().addTouchEventListener([&](Widget* sender, T t) {
        if (t != T::Ended) return;
        ++second;
        // The button is removed while its own event is being handled; the touch handling must cope
        // with losing the widget before the listener returns.
        sender->removeFromParent();
    });
    tk::tapAt(inside);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tk::find("layer_widgets/Panel_container/Panel_box/Button_confirm"), nullptr);
}

TEST_F(ButtonTouch, NotBrightShowsTheDisabledLookButStillTakesTouches) {
    // The disabled picture has to be loaded first, as it is the one expected once the button is
    // not bright. Unlike setEnabled(false), setBright(false) changes only the look.
    confirm().loadTextureDisabled("ui/icon.png");
    confirm().setBright(false);
    EXPECT_EQ(confirm().currentImage(), "ui/icon.png");
    record(confirm());
    tk::tapAt(inside);
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Ended}));
}

}  // namespace
