/*
 * Plays through the inventory screen: goods are put into VPlayer::Goods, the screen is opened, and
 * tabs, rows and pop-ups are tapped through the helpers of ListScreenTest. A tab lists the goods
 * of its kind in slot order; a tap on a row opens the option pop-up, whose use and drop buttons
 * act on that row's goods. When a pop-up closes, the list is built anew from the slots. For that
 * reason tests ask for rows again after each step, and results are checked both on the screen and
 * in VPlayer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListScreenKit.h"
#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

namespace {

using Texts = std::vector<std::string>;

// The button paths start below their pop-up's layer and go to tk::find with that layer; kStrip
// starts with the layer's name and goes to Layer.
const char* const kUse = "Panel_container/Panel_playerobjectoption/Button_use";
const char* const kDrop = "Panel_container/Panel_playerobjectoption/Button_drop";
const char* const kConfirmLayer = "layer_playerobjectdropoption";
const char* const kConfirm = "Panel_container/Panel_playerobjectdropconfirm/Button_confirm";
const char* const kCancel = "Panel_container/Panel_playerobjectdropconfirm/Button_cancel";
const char* const kStrip = "layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog";

class PlayerObject : public ListScreenTest {
  protected:
    // The four strings are the screen's layer, the panel and the list below it, and the layer of
    // the option pop-up, which lies directly on the host.
    PlayerObject()
        : ListScreenTest({"layer_playerobject", "Panel_container/Panel_playerobject",
                          "Panel_container/Panel_playerobject/Panel_listcontainer/ListView_object",
                          "layer_playerobjectoption"}) {}
    // Clearing follows the base set-up, so the lists show just what a test puts into the slots.
    void SetUp() override {
        ListScreenTest::SetUp();
        for (GoodsSlot& slot : VPlayer::Goods) slot = GoodsSlot::Empty();
    }
    // Thirteen frames outlast the opening growth, so rows and tabs stand at full size when tapped.
    void Open() {
        VUI::DoPlayerObject();
        Frames(13);
    }
};

// 布衣 in slot 0 as a new game has it, five roast legs that stack, three
// broadswords that do not, a pen (other goods) beside a book, two salves.
TEST_F(PlayerObject, EachTabListsItsKindInSlotOrder) {
    // The first number is the goods, the last the count: {1, 0, 5} becomes the row "烤鸡腿 X 5". The
    // broadswords show no count and take a row for each slot.
    VPlayer::Goods[0] = {42, 0, 1};
    VPlayer::Goods[1] = {72, 0, 1};
    VPlayer::Goods[2] = {1, 0, 5};
    VPlayer::Goods[3] = {11, 0, 1};
    VPlayer::Goods[4] = {11, 0, 1};
    VPlayer::Goods[5] = {68, 0, 1};
    VPlayer::Goods[6] = {11, 0, 1};
    VPlayer::Goods[7] = {8, 0, 2};
    Open();
    EXPECT_EQ(ShownTab(5), 0);
    EXPECT_EQ(Rows(), Texts{"烤鸡腿 X 5"});
    const struct {
        int tab;
        // Tab 0 comes last because it is already shown at the start and would take no touch, so
        // its sound would be missing.
        Texts rows;
    } cases[] = {
        {2, {"钢刀", "钢刀", "钢刀"}}, {4, {"毛笔", "拳经"}}, {1, {"金创药 X 2"}}, {3, {"布衣"}},
        {0, {"烤鸡腿 X 5"}},
    };
    int sounds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        TapTab(c.tab);
        EXPECT_EQ(Played("audio/button.mp3"), ++sounds);
        EXPECT_EQ(ShownTab(5), c.tab);
        EXPECT_EQ(VUI::playerObjectIndex, c.tab);
        EXPECT_EQ(Rows(), c.rows);
    }
    TapTab(0);
    EXPECT_EQ(Played("audio/button.mp3"), sounds) << "the tab shown takes no touch";
}

TEST_F(PlayerObject, ARowIsATextAndAMarkBuiltToSize) {
    // Slot 3 with nothing before it still gives row 0: empty slots leave no gap, so a row number
    // is not a slot number.
    VPlayer::Goods[3] = {1, 0, 2};
    Open();
    ASSERT_EQ(List().getItems().size(), 1u);
    EXPECT_EQ(Row(0).getContentSize(), (eng::Size{560, 50}));
    EXPECT_TRUE(Row(0).isTouchEnabled());
    eng::ui::Text& text = RowText(0);
    EXPECT_EQ(text.getContentSize(), (eng::Size{490, 40}));
    EXPECT_EQ(text.getAnchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(text.getPosition(), (eng::Vec2{70, 5}));
    EXPECT_FLOAT_EQ(text.fontSize(), 32);
    EXPECT_EQ(text.hAlign(), eng::ui::HAlign::Left);
    EXPECT_TRUE(text.isHighlighted());
    eng::ui::ImageView& mark = Mark(0);
    EXPECT_EQ(mark.image(), "checkbox_normal.png");
    EXPECT_EQ(mark.getContentSize(), (eng::Size{73, 73}));
    // 73 x 0.55 is about 40, the height of the text. From x 5 the mark ends near 45, clear of the
    // text at 70.
    EXPECT_FLOAT_EQ(mark.getScaleX(), 0.55f);
    EXPECT_EQ(mark.getAnchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(mark.getPosition(), (eng::Vec2{5, 5}));
}

TEST_F(PlayerObject, AnEmptyTabShowsNoRowsAndNothingToPick) {
    Open();
    EXPECT_TRUE(List().getItems().empty());
    // With no row to hit, the tap lands on the bare list, which must neither open an option nor
    // count as a tap beside the panel.
    TapInFrame(List().worldCenter());
    Frames(13);
    EXPECT_EQ(Option(), nullptr);
    EXPECT_EQ(LayersNamed("layer_playerobject"), 1);
}

// Wielding the sword marks its row; using it again puts it away.
TEST_F(PlayerObject, TheWornMarkFollowsEachUse) {
    VPlayer::Goods[0] = {11, 0, 1};
    VPlayer::Goods[1] = {17, 0, 1};
    Open();
    TapTab(2);
    PickRow(1);
    EXPECT_EQ(Played("audio/pickup.mp3"), 1);
    EXPECT_EQ(Row(1).backgroundImage(), "NPCMenu/btn_npcmenu_pressed.png");
    EXPECT_TRUE(Row(1).isBackgroundNineSlice());
    EXPECT_EQ(Row(0).backgroundImage(), "");
    EXPECT_EQ(tk::textOf(tk::find(Option(), "Panel_container/Panel_playerobjectoption/Text_info")),
              VGoodsData::GetScript(17));
    Press(kUse);
    EXPECT_EQ(Option(), nullptr);
    // Entry 15 holds the goods number of the wielded weapon, or 0 for none. The marks must agree
    // with it after each use.
    EXPECT_EQ(VPlayer::UsedGoods[15], 17);
    EXPECT_EQ(Checked(), std::vector<int>{1});
    EXPECT_EQ(Row(1).backgroundImage(), "") << "the refresh built the rows anew";
    PickRow(0);
    Press(kUse);
    EXPECT_EQ(Checked(), std::vector<int>{0}) << "wielding another puts the first away";
    // The same row for the second time: use works as a switch, so the weapon is put away.
    PickRow(0);
    Press(kUse);
    EXPECT_TRUE(Checked().empty());
    EXPECT_EQ(VPlayer::UsedGoods[15], 0);
}

TEST_F(PlayerObject, EatingTheLastPieceRemovesItsRow) {
    VPlayer::Goods[0] = {2, 0, 2};
    VPlayer::Goods[1] = {5, 0, 1};
    Open();
    PickRow(0);
    Press(kUse);
    EXPECT_EQ(Rows(), (Texts{"包子 X 1", "猪肉 X 1"}));
    // The first use lowers the count from 2 to 1 and keeps the row. The second empties the slot,
    // and the pork moves up to row 0.
    PickRow(0);
    Press(kUse);
    EXPECT_EQ(Rows(), Texts{"猪肉 X 1"});
    // 340 in all: 100, and 120 for each of the two pieces eaten. The pork adds nothing.
    EXPECT_EQ(VPlayer::Food, 100 + 120 + 120);
    EXPECT_EQ(LayersNamed("layer_bottomdialog"), 0) << "a silent use shows nothing";
}

// A refusal shows for 1.5 s in the bottom strip and changes nothing.
TEST_F(PlayerObject, ARefusedUseShowsItsMessageForOneAndAHalfSeconds) {
    const struct {
        int goods;
        bool inBattle;
        const char* message;
    } cases[] = {
        {1, false, "你再也吃不下任何东西了"},
        {1, true, "你正在战斗呢"},
        {8, false, "没病别乱吃药"},
        {68, false, "你还是个文盲!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        VPlayer::Goods[0] = {c.goods, 0, 1};
        // Food stays at its maximum in the battle case too, so its message shows that the battle
        // is checked before the full stomach.
        VPlayer::Food = VPlayer::GetMaxFood();
        VBattle::IsBattleNow = c.inBattle ? 1 : 0;
        Open();
        const int tab =
            VGoodsData::GoodsProperty[c.goods][0] == 4 ? 4 : VGoodsData::GoodsProperty[c.goods][0];
        // Tab 0 is shown on opening and takes no touch, so it is not tapped.
        if (tab != 0) TapTab(tab);
        PickRow(0);
        Press(kUse);
        EXPECT_EQ(tk::textOf(Layer(kStrip)), c.message);
        EXPECT_EQ(Rows().size(), 1u);
        // 84 frames are 1.4 s and the next twelve make 1.6 s, one check on each side of the 1.5 s.
        // The strip comes up within the frames that Press waits.
        Frames(84);
        EXPECT_EQ(LayersNamed("layer_bottomdialog"), 1);
        Frames(12);
        EXPECT_EQ(LayersNamed("layer_bottomdialog"), 0);
        popup::RemoveOldest("layer_playerobject");
    }
    VBattle::IsBattleNow = 0;
}

// Drop asks first; only confirm drops the whole stack. Each close of a
// pop-up builds the rows anew.
TEST_F(PlayerObject, DropAsksAndOnlyConfirmDrops) {
    for (const char* answer : {"cancel", "tap away", "confirm"}) {
        SCOPED_TRACE(answer);
        VPlayer::Goods[4] = {1, 0, 5};
        Open();
        // Holding the old row keeps its address from being given to a new one, so different
        // addresses prove that the row was rebuilt.
        eng::Ptr<eng::Node> before(&Row(0));
        PickRow(0);
        Press(kDrop);
        eng::Node* confirmation = host->getChildByName(kConfirmLayer);
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(
            tk::textOf(tk::find(confirmation, "Panel_container/Panel_playerobjectdropconfirm/Text_info")),
            "丢弃该物品,确认吗?");
        ASSERT_EQ(List().getItems().size(), 1u) << "the same rows while it asks";
        // Closing the option has already rebuilt the list once. This second hold is there to tell
        // the rebuild after the answer from that one.
        eng::Ptr<eng::Node> asking(&Row(0));
        EXPECT_NE(asking.get(), before.get());
        const std::string a = answer;
        if (a == "tap away") {
            TapAway();
        } else {
            tk::tap(tk::find(confirmation, a == "cancel" ? kCancel : kConfirm));
            Frames(13);
        }
        EXPECT_EQ(host->getChildByName(kConfirmLayer), nullptr);
        if (a == "confirm") {
            EXPECT_TRUE(List().getItems().empty());
            // One confirm clears all five pieces, and goods number 0 marks the slot as empty.
            EXPECT_EQ(VPlayer::Goods[4].goods, 0);
        } else {
            ASSERT_EQ(List().getItems().size(), 1u);
            EXPECT_NE(&Row(0), asking.get()) << "refreshed again";
            EXPECT_EQ(VPlayer::Goods[4].count, 5);
        }
        popup::RemoveOldest("layer_playerobject");
    }
}

TEST_F(PlayerObject, WornGoodsAreNotDropped) {
    // Being worn is kept in two places, the middle number of the slot and UsedGoods, so both are
    // set. Drop still asks and confirm can still be tapped, but the row and its mark stay.
    VPlayer::Goods[0] = {42, 1, 1};
    VPlayer::UsedGoods[2] = 42;
    Open();
    TapTab(3);
    PickRow(0);
    Press(kDrop);
    tk::tap(tk::find(host->getChildByName(kConfirmLayer), kConfirm));
    Frames(13);
    EXPECT_EQ(Rows(), Texts{"布衣"});
    EXPECT_EQ(Checked(), std::vector<int>{0});
}

// The option unfolds sideways in 0.2 s; a tap beside it folds it, reports 7
// and only refreshes.
TEST_F(PlayerObject, TappingAwayFromTheOptionOnlyRefreshes) {
    VPlayer::Goods[0] = {1, 0, 3};
    Open();
    // Tapped directly, because PickRow would wait out the unfolding and miss the scale of 0.
    tk::tap(&Row(0));
    eng::Node* panel = tk::find(Option(), "Panel_container/Panel_playerobjectoption");
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0);
    Frames(13);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1);
    eng::Ptr<eng::Node> before(&Row(0));
    TapAway();
    EXPECT_EQ(Option(), nullptr);
    EXPECT_EQ(Rows(), Texts{"烤鸡腿 X 3"});
    EXPECT_NE(&Row(0), before.get());
    EXPECT_FALSE(VUI::objectOptionCallBack) << "the report empties the slot";
}

// Closed on tab 3, the screen opens again on tab 0.
TEST_F(PlayerObject, ReopeningStartsOnTheFirstTab) {
    VPlayer::Goods[0] = {42, 0, 1};
    Open();
    TapTab(3);
    EXPECT_EQ(Rows(), Texts{"布衣"});
    // No option is open here, so the screen itself is on top and closes. The clothes are the only
    // goods, so an empty list after reopening shows that the rows belong to tab 0 again.
    TapAway();
    EXPECT_EQ(LayersNamed("layer_playerobject"), 0);
    Open();
    EXPECT_EQ(ShownTab(5), 0);
    EXPECT_TRUE(List().getItems().empty());
    EXPECT_EQ(VUI::playerObjectIndex, 0);
}

TEST_F(PlayerObject, GrowsInAndShrinksAwaySilently) {
    VUI::DoPlayerObject();
    EXPECT_FLOAT_EQ(Panel().getScaleX(), 0.1f);
    Frames(13);
    EXPECT_FLOAT_EQ(Panel().getScaleX(), 1);
    // The same point as in TapAway, written out because that helper waits thirteen frames and
    // would miss the panel half way.
    TapInFrame({60, 60});
    Frames(6);
    EXPECT_LT(Panel().getScaleX(), 0.7f);
    Frames(7);
    EXPECT_EQ(LayersNamed("layer_playerobject"), 0);
    // Counts cannot be negative, so a sum of 0 means that neither sound was played.
    EXPECT_EQ(Played("audio/button.mp3") + Played("audio/popup.mp3"), 0);
}

TEST_F(PlayerObject, WithoutAHostOrAScreenNothingHappens) {
    MapScene::Instance = nullptr;
    VUI::DoPlayerObject();
    VUI::DoPlayerObjectOption(nullptr);
    // The host returns before the last call, so what stops updatePlayerObject is the missing
    // screen. It must leave the index alone: 2 is not stored.
    MapScene::Instance = host.get();
    EXPECT_TRUE(host->getChildren().empty());
    VUI::updatePlayerObject(2);
    EXPECT_EQ(VUI::playerObjectIndex, 0);
}

}  // namespace
