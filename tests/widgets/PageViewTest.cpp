/*
 * Turns pages from code and by swipes, and checks the shown index, the turn events and where each
 * page lies. The listener stores the current index at every event, so turns gives the order of the
 * turns. Pages lie side by side in slots as wide as the view, and turning shifts them all.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"

namespace {

using namespace eng::ui;

// PageView_role: 400 x 200 at (700, 450) on the screen.
class PageViewTouch : public WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        openLayout();
        pages().addEventListener(
            [this](PageView* p, PageViewEventType) { turns.push_back(p->getCurrentPageIndex()); });
        for (int i = 0; i < 3; ++i) {
            auto page = Panel::create();
            page->setContentSize(eng::Size(400, 200));
            page->setTouchEnabled(true);
            // The tag tells pages apart from their index: page 2 carries 12.
            page->setTag(10 + i);
            pages().addPage(page.get());
        }
    }
    PageView& pages() { return widget<PageView>("Panel_container/PageView_role"); }
    // A negative dx drags to the left and brings the next page, a positive one the page before.
    void swipe(float dx) {
        tk::touchBegan({900, 550});
        tk::touchMoved({900 + dx / 2, 550});
        tk::touchMoved({900 + dx, 550});
        tk::touchEnded({900 + dx, 550});
    }
    std::vector<int> turns;
};

TEST_F(PageViewTouch, ScrollFromCodeRaisesTheTurnEvent) {
    pages().scrollToPage(0);
    EXPECT_EQ(turns, (std::vector<int>{0})) << "also for the page already shown";
    pages().scrollToPage(2);
    EXPECT_EQ(turns, (std::vector<int>{0, 2}));
    EXPECT_EQ(pages().getCurrentPageIndex(), 2);
    EXPECT_EQ(pages().getPage(2)->getTag(), 12);
    EXPECT_EQ(pages().getPage(2)->getPositionX(), 0) << "the current page fills the view";
    // Pages run from 0 to 2, so a turn to 3 is ignored and page 2 stays.
    pages().scrollToPage(3);
    EXPECT_EQ(pages().getCurrentPageIndex(), 2);
    EXPECT_EQ(pages().getPage(3), nullptr);
}

TEST_F(PageViewTouch, SwipesTurnPagesAndNeverReachTheContainer) {
    swipe(-200);
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    swipe(-200);
    swipe(-200);  // no page after the last
    EXPECT_EQ(pages().getCurrentPageIndex(), 2);
    swipe(150);
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    swipe(20);  // too short to turn
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    // Five swipes give three events: the one past the last page and the one of only 20 raise none.
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(tapAways, 0);
}

// A page placed before it is added keeps that place within its slot,
// whichever page is shown.
TEST_F(PageViewTouch, APagePlacedBeforeItIsAddedStaysInsetInItsSlot) {
    pages().removeAllPages();
    for (int i = 0; i < 2; ++i) {
        auto page = Panel::create();
        page->setContentSize(eng::Size(360, 160));
        page->setPosition(20, 20);
        pages().addPage(page.get());
    }
    EXPECT_EQ(pages().getPage(0)->getPosition(), eng::Vec2(20, 20));
    // The slot of page 1 starts at 400, so its inset of 20 puts it at 420. After one turn
    // everything moves by -400, and page 0 stands at 20 - 400 = -380.
    EXPECT_EQ(pages().getPage(1)->getPosition(), eng::Vec2(420, 20));
    swipe(-200);
    EXPECT_EQ(pages().getPage(0)->getPosition(), eng::Vec2(-380, 20));
    EXPECT_EQ(pages().getPage(1)->getPosition(), eng::Vec2(20, 20));
}

}  // namespace
