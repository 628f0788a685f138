// A person's shop: the buy and sell lists, their rows and prices, and what
// one pick buys or sells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersonListTest.h"
#include "data/VDialog.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {

using P = VPlayer;

// 平一指 sells 金创药 (2000) and 生肌膏 (3000); 葛朗台 buys; 阿庆嫂 is
// another trader. Goods 1 烤鸡腿 (30) stacks, 11 钢刀 (600) does not.
constexpr int kDoctor = 25, kPawnbroker = 10;
constexpr int kSalve = 8, kLeg = 1, kBlade = 11, kBun = 2;

class Trade : public PersonListTest {
  protected:
    void TearDown() override {
        VGoodsData::GoodsProperty[kBun][6] = 20;
        PersonListTest::TearDown();
    }
    static void Hold(int slot, int goods, int count, int worn = 0) { P::Goods[slot] = {goods, worn, count}; }
    static int Pieces(int goods) {
        int n = 0;
        for (const GoodsSlot& s : P::Goods) n += s.goods == goods ? s.count : 0;
        return n;
    }
    static void FillTheBag() {
        for (int slot = 0; slot < P::GoodsSlots; ++slot) Hold(slot, 20 + slot % 10, 1);
    }
};

}  // namespace

// Right of the menu, or at 860 once the menu's x + 630 passes the screen.
TEST_F(Trade, ListsOpenRightOfTheMenuOrAt860) {
    const int cases[][2] = {{100, 310}, {650, 860}, {651, 860}, {1100, 860}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        TapFifthOf(kDoctor, c[0]);
        ASSERT_TRUE(Layer(kListPanel));
        EXPECT_EQ(Layer(kListPanel)->getPosition(), (eng::Vec2{float(c[1]), 400}));
        host->removeAllChildren();
    }
}

TEST_F(Trade, AShopListsItsWaresAtTheirPrices) {
    P::Money = 2500;
    TapFifthOf(kDoctor);
    EXPECT_EQ(tk::textOf(Layer(kDialogText)), VDialog::GetDialog(6));
    EXPECT_EQ(tk::textOf(Layer(kListTitle)), "金钱：2500");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"金创药(2000金) ", "生肌膏(3000金) "}));
}

// The buyer lists the unworn goods with their counts at seven tenths.
TEST_F(Trade, ABuyerListsTheUnwornGoodsAtSevenTenths) {
    P::Goods[0] = GoodsSlot::Empty();
    Hold(3, kSalve, 3);
    Hold(5, kBlade, 1, 1);
    Hold(7, kLeg, 2);
    TapFifthOf(kPawnbroker);
    EXPECT_EQ(tk::textOf(Layer(kDialogText)), VDialog::GetDialog(7));
    EXPECT_EQ(tk::textOf(Layer(kListTitle)), "金钱：100");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"金创药(1400金) x3", "烤鸡腿(21金) x2"}));
}

TEST_F(Trade, NothingToSellShowsNothing) {
    P::Goods[0] = {42, 1, 1};  // only a worn garment
    TapFifthOf(kPawnbroker);
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

// Whole numbers, cut down: 15 x 7 / 10 = 10.5, 9 x 7 / 10 = 6.3, 0.7.
TEST_F(Trade, SellingPaysSevenTenthsCutDown) {
    const int cases[][2] = {{15, 10}, {9, 6}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        VGoodsData::GoodsProperty[kBun][6] = c[0];
        P::Money = 100;
        Hold(0, kBun, 1);
        TapFifthOf(kPawnbroker);
        Pick(0);
        EXPECT_EQ(P::Money, 100 + c[1]);
        EXPECT_EQ(Pieces(kBun), 0);
        host->removeAllChildren();
    }
}

TEST_F(Trade, BuyingNeedsThePriceAndRoom) {
    struct Case {
        const char* what;
        int money;
        bool full;
        int moneyAfter, salves;
    };
    const Case cases[] = {
        {"exactly the price", 2000, false, 0, 1},
        {"one short", 1999, false, 1999, 0},
        {"a full bag", 5000, true, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        MapScene::Instance = host.get();
        P::Money = c.money;
        if (c.full) FillTheBag();
        TapFifthOf(kDoctor);
        Pick(0);
        EXPECT_EQ(P::Money, c.moneyAfter);
        EXPECT_EQ(Pieces(kSalve), c.salves);
        EXPECT_EQ(LayersNamed("layer_itemlist"), 0) << "one pick, then the menu again";
        host->removeAllChildren();
    }
}

TEST_F(Trade, TwoQuickTapsOnARowBuyOnce) {
    P::Money = 5000;
    TapFifthOf(kDoctor);
    TapRow(0, 2);
    Frames(18);
    EXPECT_EQ(Pieces(kSalve), 1);
    EXPECT_EQ(P::Money, 3000);
}

TEST_F(Trade, SellingTakesTheUnwornOfTwoSlots) {
    P::Goods[0] = GoodsSlot::Empty();
    Hold(2, kBlade, 1, 1);
    Hold(6, kBlade, 1);
    P::UsedGoods[P::WeaponSlot] = kBlade;
    TapFifthOf(kPawnbroker);
    ASSERT_EQ(Rows(), std::vector<std::string>{"钢刀(420金) x1"});
    Pick(0);
    EXPECT_EQ(P::Money, 520);
    EXPECT_EQ(P::Goods[2].goods, kBlade);
    EXPECT_EQ(P::Goods[6].goods, 0);
    EXPECT_EQ(P::UsedGoods[P::WeaponSlot], kBlade);
}

// The list is built when the menu is tapped (布衣 at 8 sells for 5); a
// piece gone by the pick is not paid for.
TEST_F(Trade, APieceGoneByThePickIsNotPaid) {
    TapFifthOf(kPawnbroker);
    ASSERT_EQ(Rows(), std::vector<std::string>{"布衣(5金) x1"});
    P::Goods[0] = GoodsSlot::Empty();
    Pick(0);
    EXPECT_EQ(P::Money, 100);
}

// Empty entries and numbers outside the goods table get no row, and each
// row still buys its own entry; a count past the list's end is cut.
TEST_F(Trade, RowsSkipEmptyEntriesAndBuyTheirOwn) {
    P::ClearShowList();
    P::ShowList[29] = {kSalve, 0};
    P::ShowList[30] = {92, 0};
    P::ShowList[31] = {kLeg, 0};
    P::Money = 5000;
    VUI::ShowObjectBox(310, 400, 10, 28, 0);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"金创药(2000金) ", "烤鸡腿(30金) "}));
    Frames(12);
    Pick(1);
    EXPECT_EQ(Pieces(kLeg), 1);
    EXPECT_EQ(Pieces(kSalve), 0);
    EXPECT_EQ(P::Money, 4970);
}

TEST_F(Trade, TappingBesideTheListBuysNothing) {
    P::Money = 5000;
    TapFifthOf(kDoctor);
    tk::tapAt({100, 100});
    Frames(18);
    EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
    EXPECT_EQ(P::Money, 5000);
    EXPECT_EQ(Pieces(kSalve), 0);
}
