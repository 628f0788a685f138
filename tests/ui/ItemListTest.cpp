/*
 * Drives VUI::ShowItemList through real taps and counted frames, checking how a list is built, how
 * it closes and what it reports. A list grows for 12 frames, then closes either by a pick, which
 * reports the row's index, or by a tap outside the panel, which reports -1. In both cases the
 * report comes when the closing animation ends. The callback sits in one slot,
 * VUI::itemlistCallback, shared by every open list, so several tests open two lists or open one
 * from inside a callback. Taps are sent only after the growth has finished, and expected values
 * are tied to exact frame counts.
 */
#include <gtest/gtest.h>

#include "PopupTestKit.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

using eng::ui::ListView;
using eng::ui::Panel;
using eng::ui::Text;

const char* const kPanel = "Panel_container/Panel_itemlist";
const char* const kTitle = "Panel_container/Panel_itemlist/Text_title";
const char* const kList = "Panel_container/Panel_itemlist/ListView_item";
const char* const kPressed = "NPCMenu/btn_npcmenu_pressed.png";
// Must stay outside a panel opened at (320, 400), the position used by the tests that tap here; a
// tap inside the panel does not close the list.
const eng::Vec2 kBesideThePanel{1100, 650};
const std::vector<std::string> kThree{"打坐", "冥思", "练功"};

// Several lists can be open under the same layer name, so the helpers take the layer to look in
// instead of searching by name again.
class ItemList : public PopupTest {
  protected:
    // The list of the newest open item list (the one drawn on top).
    eng::Node* Newest() {
        // Later children are drawn above earlier ones, so walking backwards meets the newest list
        // first.
        for (auto it = host->getChildren().rbegin(); it != host->getChildren().rend(); ++it)
            if ((*it)->getName() == "layer_itemlist") return it->get();
        // Null means no list is open; List and Row need a real layer, so call them only while one
        // is.
        return nullptr;
    }
    // The cast is unchecked: the node at kList has to exist and be a ListView.
    ListView& List(eng::Node* layer) { return static_cast<ListView&>(*tk::find(layer, kList)); }
    Panel& Row(eng::Node* layer, int i) { return static_cast<Panel&>(*List(layer).getItem(i)); }
    // Opens a list and lets it grow to full size.
    eng::Node* Open(const std::vector<std::string>& items, std::vector<int>& got,
                    const std::string& title = "") {
        // The growth lasts 12 frames, so the layer returned is at full scale and ready for taps.
        VUI::ShowItemList(320, 400, items, Record(got), title);
        Frames(12);
        return Newest();
    }
};

TEST_F(ItemList, RowsAreBuiltInItemOrderAsTouchablePanelsWithCentredText) {
    std::vector<int> got;
    VUI::ShowItemList(320, 400, kThree, Record(got), "功能");
    eng::Node* layer = Newest();
    EXPECT_EQ(Played("audio/popup.mp3"), 0) << "the list opens silently";
    EXPECT_EQ(tk::textOf(tk::find(layer, kTitle)), "功能");
    eng::Node* panel = tk::find(layer, kPanel);
    EXPECT_EQ(panel->getPosition(), (eng::Vec2{320, 400}));
    // Stops the test on a wrong count, because the loop below indexes rows 0 to 2.
    ASSERT_EQ(List(layer).getItems().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Panel& row = Row(layer, i);
        EXPECT_EQ(row.getContentSize(), (eng::Size{360, 60}));
        EXPECT_TRUE(row.isTouchEnabled());
        auto& text = static_cast<Text&>(*row.getChildByName("text"));
        EXPECT_EQ(text.text(), kThree[std::size_t(i)]);
        EXPECT_EQ(text.getContentSize(), (eng::Size{340, 60}));
        EXPECT_EQ(text.getAnchorPoint(), (eng::Vec2{0, 0}));
        // With its anchor at the lower left corner, the text spans 20 + 340 = 360, ending exactly
        // at the row's right edge.
        EXPECT_EQ(text.getPosition(), (eng::Vec2{20, 10}));
        EXPECT_FLOAT_EQ(text.fontSize(), 36);
        EXPECT_EQ(text.hAlign(), eng::ui::HAlign::Center);
        EXPECT_EQ(text.vAlign(), eng::ui::VAlign::Center);
        EXPECT_TRUE(text.isHighlighted());
    }
    // The y axis points up, so a row further down the list has the smaller y.
    EXPECT_LT(Row(layer, 1).getPositionY(), Row(layer, 0).getPositionY()) << "top to bottom";
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.1f);
    Frames(6);
    // Halfway from 0.1 to 1: 0.1 + 0.9 x 6 / 12 = 0.55.
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.55f);
    Frames(6);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1);
}

TEST_F(ItemList, TheSizedFormResizesThePanelAndTheList) {
    const struct {
        int width, height;
        // The list is 60 smaller than the panel in both directions: 180 x 410 leaves 120 x 350.
        float listWidth, listHeight;
    } cases[] = {{180, 410, 120, 350}, {320, 340, 260, 280}};
    for (const auto& c : cases) {
        VUI::ShowItemList(670, 380, c.width, c.height, kThree, ResultCallback(), "");
        // The list from the previous case is still open under the same name, so the newest one has
        // to be picked out.
        eng::Node* layer = Newest();
        EXPECT_EQ(tk::find(layer, kPanel)->getContentSize(), (eng::Size{float(c.width), float(c.height)}));
        EXPECT_EQ(List(layer).getContentSize(), (eng::Size{c.listWidth, c.listHeight}));
        EXPECT_EQ(tk::find(layer, kPanel)->getPosition(), (eng::Vec2{670, 380}));
        EXPECT_EQ(List(layer).getItems().size(), 3u);
    }
}

// With three items, a pick on the third row: the button sound, the pressed
// row for 0.05 s, a 0.2 s shrink, then 2 once the layer is gone.
TEST_F(ItemList, APickShowsThePressedRowThenShrinksAndReportsItsIndex) {
    std::vector<int> got;
    // Starts at a value no layer count can have, so the check for 0 also fails if the callback
    // never runs.
    int layersAtReport = -1;
    VUI::ShowItemList(
        320, 400, kThree,
        [&](int row) {
            got.push_back(row);
            layersAtReport = LayersNamed("layer_itemlist");
        },
        "");
    Frames(12);
    eng::Node* layer = Newest();
    Panel& row = Row(layer, 2);
    tk::tap(&row);
    EXPECT_EQ(Played("audio/button.mp3"), 1);
    EXPECT_EQ(row.backgroundImage(), kPressed);
    EXPECT_TRUE(row.isBackgroundNineSlice());
    Frames(2);
    EXPECT_EQ(row.backgroundImage(), kPressed);
    EXPECT_TRUE(tk::find(layer, kTitle)->isVisible());
    // Third frame after the tap: 0.05 s has passed, the row gets its plain background back and the
    // shrink begins.
    Frames(1);
    EXPECT_EQ(row.backgroundImage(), "");
    EXPECT_FALSE(tk::find(layer, kTitle)->isVisible());
    Frames(6);
    EXPECT_FLOAT_EQ(tk::find(layer, kPanel)->getScaleX(), 0.55f) << "shrinking to 0.1";
    Frames(5);
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, std::vector<int>{2});
    EXPECT_EQ(layersAtReport, 0);
    EXPECT_TRUE(VUI::itemlistCallback) << "the slot keeps its callback";
}

TEST_F(ItemList, ATapBesideThePanelHidesTheTitleAndReportsMinusOne) {
    std::vector<int> got;
    eng::Node* layer = Open(kThree, got, "功能");
    eng::Ptr<eng::Node> held(layer);
    tk::tapAt(kBesideThePanel);
    EXPECT_FALSE(tk::find(layer, kTitle)->isVisible());
    Frames(6);
    // This close shrinks to 0, where a pick stops at 0.1, so halfway is 0.5 here and 0.55 there.
    EXPECT_FLOAT_EQ(tk::find(layer, kPanel)->getScaleX(), 0.5f) << "shrinking to 0";
    Frames(5);
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, std::vector<int>{-1});
    EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

// While "itemlistclick" is pending a second pick only presses its row (so
// the sub-list the first pick opens stays), and a tap outside meanwhile
// wins by ending first.
TEST_F(ItemList, WithinTheFirstPicksMomentAnotherPickOrATapAway) {
    {
        std::vector<int> got;
        VUI::ShowItemList(
            320, 400, kThree,
            [&](int row) {
                got.push_back(row);
                VUI::ShowItemList(320, 400, {"加力", "吸气"}, ResultCallback(), "");
            },
            "");
        Frames(12);
        eng::Node* layer = Newest();
        tk::tap(&Row(layer, 0));
        Frames(1);
        tk::tap(&Row(layer, 2));
        // Now five frames after the first pick and four after the second. Row 0 was restored at
        // frame 3; a timer belonging to row 2 would have restored it at frame 4.
        Frames(4);
        EXPECT_EQ(Row(layer, 0).backgroundImage(), "");
        EXPECT_EQ(Row(layer, 2).backgroundImage(), kPressed) << "no timer of its own";
        Frames(30);
        EXPECT_EQ(got, std::vector<int>{0});
        EXPECT_EQ(LayersNamed("layer_itemlist"), 1) << "the sub-list is open";
        // The second pick still plays its sound although it reports nothing.
        EXPECT_EQ(Played("audio/button.mp3"), 2);
        // Closes the sub-list left open above, since the next block expects no list at its end.
        popup::RemoveOldest("layer_itemlist");
    }
    {
        std::vector<int> got;
        eng::Node* layer = Open(kThree, got);
        tk::tap(&Row(layer, 1));
        Frames(1);
        tk::tapAt(kBesideThePanel);
        // The pick would report at frame 15, but the tap one frame after it ends its 12-frame
        // shrink at frame 13 and reports first. The remaining frames show that the pick adds no
        // second report.
        Frames(30);
        EXPECT_EQ(got, std::vector<int>{-1});
        EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
    }
}

// The later list's callback B is in the slot: a pick on the later list
// closes the earlier one and reports the row to B.
TEST_F(ItemList, APickInTheLaterOfTwoListsClosesTheEarlierAndReportsToTheLaterCallback) {
    std::vector<int> a, b;
    eng::Node* earlier = Open({"甲", "乙"}, a);
    eng::Node* later = Open(kThree, b);
    ASSERT_NE(earlier, later);
    tk::tap(&Row(later, 1));
    // A pick takes 3 frames pressed plus 12 shrinking. The earlier layer is gone after this, so
    // its pointer must not be used again.
    Frames(15);
    ASSERT_EQ(LayersNamed("layer_itemlist"), 1);
    EXPECT_EQ(Newest(), later);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, std::vector<int>{1});
}

// A sub-menu: the callback finds the old list gone and opens a new one,
// which keeps its own callback.
TEST_F(ItemList, ACallbackOpensTheNextListAtOnce) {
    std::vector<int> first, second;
    VUI::ShowItemList(
        320, 400, kThree,
        [&](int row) {
            first.push_back(row);
            // The old layer is removed before the report, so the list opened next is the only one
            // with this name.
            EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
            VUI::ShowItemList(320, 400, {"加力", "吸气"}, Record(second), "");
        },
        "");
    Frames(12);
    tk::tap(&Row(Newest(), 0));
    Frames(15);
    ASSERT_EQ(LayersNamed("layer_itemlist"), 1);
    // The second list opened during the last of the 15 frames above and needs its own 12 to grow
    // before a tap.
    Frames(12);
    tk::tap(&Row(Newest(), 1));
    Frames(15);
    EXPECT_EQ(first, std::vector<int>{0});
    EXPECT_EQ(second, std::vector<int>{1});
}

// Nine places in a list 280 high: a swipe up scrolls the later rows into
// view without picking, and a row shown that way can be picked.
TEST_F(ItemList, ALongListScrollsBySwipe) {
    const std::vector<std::string> places{"平安镇", "扬州", "洛阳", "长安", "开封",
                                          "成都",   "大理", "泉州", "杭州"};
    std::vector<int> got;
    VUI::ShowItemList(320, 400, 320, 340, places, Record(got), "");
    Frames(12);
    eng::Node* layer = Newest();
    ListView& list = List(layer);
    // Nine rows of 60 make 540; the list shows 280 of them, which leaves 260 to scroll.
    EXPECT_FLOAT_EQ(list.maxScroll(), 9 * 60 - 280);
    const eng::Vec2 start = Row(layer, 3).worldCenter();
    tk::touchBegan(start);
    // Thirteen moves of 20, one per frame, add up to 260, exactly the scroll limit, which brings
    // row 8 into view.
    for (int step = 1; step <= 13; ++step) {
        tk::touchMoved({start.x, start.y + 20.f * float(step)});
        Frames(1);
    }
    tk::touchEnded({start.x, start.y + 260});
    // Twice the 15 frames a pick needs, so a pick started by the swipe would have reported by now.
    Frames(30);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 260);
    EXPECT_TRUE(got.empty()) << "a swipe picks nothing";
    ASSERT_EQ(LayersNamed("layer_itemlist"), 1);
    tk::tap(&Row(layer, 8));
    Frames(15);
    EXPECT_EQ(got, std::vector<int>{8});
}

TEST_F(ItemList, AnEmptyListHasATitleAndClosesOnlyByATapOutside) {
    std::vector<int> got;
    eng::Node* layer = Open({}, got, "无");
    EXPECT_TRUE(List(layer).getItems().empty());
    // There is no row to hit, and the list lies on the panel, so this counts neither as a pick nor
    // as a tap outside.
    tk::tap(&List(layer));
    Frames(30);
    EXPECT_EQ(LayersNamed("layer_itemlist"), 1);
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(got, std::vector<int>{-1});
}

}  // namespace
