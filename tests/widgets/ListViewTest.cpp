/*
 * Drives a list with touches and checks which row is picked, how rows are laid out and how far
 * they scroll. The fixture's listener counts selection starts and stores the selected index at
 * each selection end, so ends shows what was picked and in which order. A press and release on one
 * row picks it, while a drag or a release elsewhere does not.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"

namespace {

using namespace eng::ui;

// ListView_item: 360 x 300 at (800, 100) on the screen; rows 360 x 60.
class ListViewTouch : public WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        openLayout();
        list().addEventListener([this](ListView* l, ListViewEventType t) {
            if (t == ListViewEventType::SelectionStart) ++starts;
            if (t == ListViewEventType::SelectionEnd) ends.push_back(l->getCurSelectedIndex());
        });
    }
    ListView& list() { return widget<ListView>("Panel_container/ListView_item"); }

    // Row i gets the text "row i" and lands at index i when the list was empty. Each row is made
    // touchable so that it can be picked.
    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            auto row = Panel::create();
            row->setContentSize(eng::Size(360, 60));
            row->setTouchEnabled(true);
            auto label = Text::create("row " + std::to_string(i), 36);
            label->setName("text");
            row->addChild(label);
            list().pushBackCustomItem(row.get());
        }
    }
    // The screen point at the middle of the list's n-th slot from the top.
    eng::Vec2 slot(int n) const { return {1130, 400 - 30 - 60.f * float(n)}; }

    int starts = 0;
    std::vector<int> ends;
};

TEST_F(ListViewTouch, ReleaseOnARowEndsTheSelection) {
    addRows(3);
    tk::touchBegan(slot(2));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ends.empty()) << "the game acts on the end, not the start";
    tk::touchEnded(slot(2));
    EXPECT_EQ(ends, (std::vector<int>{2}));
    EXPECT_EQ(tk::textOf(list().getItem(2)->getChildByName("text")), "row 2");
    EXPECT_EQ(tapAways, 0);
}

TEST_F(ListViewTouch, ReleaseOffTheRowSelectsNothing) {
    addRows(3);
    tk::touchBegan(slot(0));
    // At y 650 the finger is above the list, whose top is at 400; the release there also leaves no
    // row selected, index -1.
    tk::touchMoved({1130, 650});
    tk::touchEnded({1130, 650});
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(list().getCurSelectedIndex(), -1);
}

TEST_F(ListViewTouch, RowsInsertAtTheirIndexAndClearAway) {
    addRows(2);
    auto first = Panel::create();
    first->setContentSize(eng::Size(360, 60));
    first->setName("first");
    list().insertCustomItem(first.get(), 0);
    EXPECT_EQ(list().getItem(0)->getName(), "first");
    // Positions count up from the list's bottom: 300 - 60 = 240 for the first row, then 180 for
    // the row pushed down by the insertion.
    EXPECT_EQ(list().getItem(0)->getPositionY(), 240) << "the first row hangs from the top";
    EXPECT_EQ(list().getItem(1)->getPositionY(), 180);
    // Three rows have the indexes 0 to 2; an index past either end gives null.
    EXPECT_EQ(list().getItem(3), nullptr);
    EXPECT_EQ(list().getItem(-1), nullptr);
    list().removeAllItems();
    EXPECT_TRUE(list().getItems().empty());
    EXPECT_EQ(list().getChildrenCount(), 0u);
}

TEST_F(ListViewTouch, OverflowingRowsScrollAndADragSelectsNothing) {
    addRows(8);  // 480 high in a 300 high list
    // 8 x 60 = 480 of rows in a height of 300 leave 180 to scroll.
    EXPECT_EQ(list().maxScroll(), 180);
    tk::touchBegan(slot(1));
    // Two moves of 60 add up to an offset of 120, which is two rows, so row 2 then stands in slot
    // 0.
    tk::touchMoved(slot(1) + eng::Vec2(0, 60));
    tk::touchMoved(slot(1) + eng::Vec2(0, 120));
    tk::touchEnded(slot(1) + eng::Vec2(0, 120));
    EXPECT_EQ(list().scrollOffset(), 120);
    EXPECT_TRUE(ends.empty()) << "a drag scrolls instead of picking";

    // Row 2 now shows in the top slot; rows scrolled out of the list take nothing.
    tk::tapAt(slot(0));
    EXPECT_EQ(ends, (std::vector<int>{2}));
    list().jumpToBottom();
    EXPECT_EQ(list().scrollOffset(), 180);
    // Scrolled by 180, the middle of row 0 moves from 370 to 550. The list clips it there, so the
    // tap goes to the container.
    tk::tapAt({1130, 550});  // above the list, where row 0 now lies
    EXPECT_EQ(ends, (std::vector<int>{2}));
    EXPECT_EQ(tapAways, 1);
}

TEST_F(ListViewTouch, SelectionEndMayCloseThePopUpHoldingTheList) {
    addRows(3);
    // This replaces the fixture's listener and removes the whole layer, the list included, while
    // the list is still reporting its event.
    list().addEventListener([this](ListView*, ListViewEventType t) {
        if (t == ListViewEventType::SelectionEnd) scene->removeChildByName("layer_widgets");
    });
    tk::tapAt(slot(1));
    EXPECT_EQ(tk::find("layer_widgets"), nullptr);
}

// The narrow lists of the function menu (120 wide) show the middle of their
// 360-wide rows, where the row's text stands, and are picked there.
TEST_F(ListViewTouch, ARowWiderThanTheListShowsItsMiddle) {
    list().setContentSize(eng::Size(120, 300));
    addRows(2);
    EXPECT_FLOAT_EQ(list().getItem(0)->getPositionX(), (120 - 360) / 2.f);
    // The list now spans x 800 to 920, so slot(), with its x of 1130, would miss it. The point is
    // the list's middle, and y 310 is the centre of row 1.
    tk::touchBegan({800 + 60, 400 - 90});
    tk::touchEnded({800 + 60, 400 - 90});
    EXPECT_EQ(ends, (std::vector<int>{1}));
}

}  // namespace
