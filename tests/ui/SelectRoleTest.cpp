/*
 * Checks the screen on which a new player chooses a look from eight pages. Each page carries its
 * look's number as its tag, and its figure is built only when that page or the one before it is
 * reached. Confirm removes the layer, then hands the current page's index to the callback once,
 * all within the tap. Swipes are sent as separate touch steps across the middle of the page view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupTestKit.h"
#include "data/VLevel.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/PageView.h"
#include "ui/VUI.h"

namespace {

const char* const kPages = "layer_selectrole/Panel_container/PageView_role";
const char* const kConfirm = "layer_selectrole/Panel_container/Button_confirm";

class SelectRole : public PopupTest {
  protected:
    eng::ui::PageView& Pages() { return *static_cast<eng::ui::PageView*>(Layer(kPages)); }
    // A page without children is one whose figure has not been built yet.
    bool HasFigure(int page) { return Pages().getPage(page)->getChildrenCount() > 0; }
    // A swipe to the left across the page view turns to the next page.
    void SwipeToNext() {
        // Moves 400 to the left in two steps around the centre. One frame after the release the
        // current index has already changed.
        const eng::Vec2 centre = Pages().worldCenter();
        tk::touchBegan({centre.x + 200, centre.y});
        tk::touchMoved({centre.x, centre.y});
        tk::touchMoved({centre.x - 200, centre.y});
        tk::touchEnded({centre.x - 200, centre.y});
        Frames(1);
    }
};

TEST_F(SelectRole, EightPagesOfTheLooksWithFiguresBuiltOnePageAhead) {
    VUI::SelectRole(ResultCallback());
    ASSERT_EQ(Pages().pageCount(), 8);
    // The order is part of the contract: the callback gets a page index, not the look's number.
    const int looks[8] = {10001, 10248, 10016, 10132, 10089, 10064, 10092, 10201};
    for (int i = 0; i < 8; ++i) {
        eng::Node* page = Pages().getPage(i);
        EXPECT_EQ(page->getTag(), looks[i]);
        EXPECT_EQ(page->getContentSize().width, 620);
        EXPECT_EQ(page->getContentSize().height, 400);
        EXPECT_TRUE(Pages().getPage(i)->isTouchEnabled());
    }
    EXPECT_EQ(Pages().getCurrentPageIndex(), 0);
    // On opening, page 0 and its neighbour have figures; turning to page 1 adds the one on page 2.
    EXPECT_TRUE(HasFigure(0));
    EXPECT_TRUE(HasFigure(1));
    EXPECT_FALSE(HasFigure(2));
    SwipeToNext();
    EXPECT_EQ(Pages().getCurrentPageIndex(), 1);
    EXPECT_TRUE(HasFigure(2));
    EXPECT_FALSE(HasFigure(3));
    // Six more swipes lead from page 1 to page 7, which has no next page to build. Pages built
    // ahead must not get a second figure when they are reached.
    for (int i = 0; i < 6; ++i) SwipeToNext();
    EXPECT_EQ(Pages().getCurrentPageIndex(), 7);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Pages().getPage(i)->getChildrenCount(), 1u) << "one figure a page";
}

TEST_F(SelectRole, AFigureStandsMirroredAtItsPlaceAndRests) {
    VUI::SelectRole(ResultCallback());
    // Page 1 has its figure without a swipe, since it is built ahead.
    eng::Node* look = Pages().getPage(1)->getChildren().front().get();
    EXPECT_EQ(look->getName(), "10248");
    // The negative x scale mirrors the figure; its size is three times in both directions. The x
    // position of 310 is the middle of the 620 wide page.
    EXPECT_FLOAT_EQ(look->getScaleX(), -3);
    EXPECT_FLOAT_EQ(look->getScaleY(), 3);
    EXPECT_EQ(look->getPosition(), eng::Vec2(310, 60));
    // The armature has a scale of its own below this node: 400 x 0.25 x 3 gives the 300 expected
    // at the end.
    auto* armature = dynamic_cast<eng::Armature*>(look->getChildren().front().get());
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->currentAnimation(), "rest");
    // Our figures are drawn 400 units tall; on the page the look stands 300
    // pixels, from its feet at 60 to 360, inside the 400 high page.
    EXPECT_FLOAT_EQ(armature->skeletonBounds().size.height * armature->getScaleY() * look->getScaleY(), 300);
}

TEST_F(SelectRole, ConfirmOnTheThirdPageRemovesTheChoiceAndReportsTwoOnce) {
    std::vector<int> got;
    // Starts at -1 so that a callback that never ran cannot pass for a layer count of 0.
    int layersAtReport = -1;
    VUI::SelectRole([&](int page) {
        got.push_back(page);
        layersAtReport = LayersNamed("layer_selectrole");
    });
    SwipeToNext();
    SwipeToNext();
    TapInFrame({60, 60});
    EXPECT_EQ(LayersNamed("layer_selectrole"), 1) << "a tap beside it does nothing";
    // No frames run before the checks: unlike the slider's, this report does not wait for a fold.
    tk::tap(Layer(kConfirm));
    EXPECT_EQ(got, std::vector<int>{2});
    EXPECT_EQ(layersAtReport, 0);
    EXPECT_FALSE(VUI::selectRoleCallback) << "the report empties the slot";
    EXPECT_EQ(Played("audio/button.mp3"), 1);
    Frames(2);
    EXPECT_EQ(got, std::vector<int>{2});
}

TEST_F(SelectRole, WithoutAHostShowsNothingAndKeepsNothing) {
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::SelectRole(Record(got));
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_FALSE(VUI::selectRoleCallback);
}

}  // namespace
