#include "GameTest.h"
#include "data/VPlayer.h"

// Found by argument lookup, so it lives beside the record, not in the test's namespace.
static bool operator==(const ShowListEntry& a, const ShowListEntry& b) {
    return a.value == b.value && a.flag == b.flag;
}

namespace {

class GoodsLists : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Slot 0 keeps the new game's cloth (a wearable).
        VPlayer::Goods[1] = {68, 0, 1};   // book
        VPlayer::Goods[2] = {72, 0, 1};   // other goods, listed with the books
        VPlayer::Goods[3] = {11, 1, 1};   // weapon, wielded
        VPlayer::Goods[4] = {200, 0, 1};  // damaged record entry
        VPlayer::Goods[6] = {1, 0, 12};   // food
        VPlayer::UsedGoods[15] = 11;
    }
};

TEST_F(GoodsLists, SearchGoodsListListsOtherGoodsWithTheBooks) {
    EXPECT_EQ(VPlayer::SearchGoodsList(-1, 4), 1 * 256 + 2);
    EXPECT_EQ(VPlayer::ShowList[0], (ShowListEntry{1, 0}));
    EXPECT_EQ(VPlayer::ShowList[1], (ShowListEntry{2, 0}));
    EXPECT_EQ(VPlayer::ShowList[2], ShowListEntry::Cleared());
    EXPECT_EQ(VPlayer::SearchGoodsList(1, 4), 2 * 256 + 1);
    EXPECT_EQ(VPlayer::SearchGoodsList(-1, 5), 0);
    EXPECT_EQ(VPlayer::SearchGoodsList(-1, 2), 3 * 256 + 1);
    EXPECT_EQ(VPlayer::ShowList[0], (ShowListEntry{3, 1}));
}

TEST_F(GoodsLists, AnEmptyTabClearsTheList) {
    VPlayer::ShowList[0] = {7, 7};
    EXPECT_EQ(VPlayer::SearchGoodsList(-1, 1), 0);
    EXPECT_EQ(VPlayer::ShowList[0], ShowListEntry::Cleared());
    EXPECT_EQ(VPlayer::SearchGoodsList(31, 3), 0);
}

TEST_F(GoodsLists, LoadAllGoodsListsWhatCanBeSold) {
    VPlayer::ClearShowList();
    VPlayer::ShowList[5] = {9, 9};
    // Worn goods and numbers outside the goods table are not offered.
    EXPECT_EQ(VPlayer::LoadAllGoods(), 4);
    EXPECT_EQ(VPlayer::ShowList[0], (ShowListEntry{42, 1}));
    EXPECT_EQ(VPlayer::ShowList[1], (ShowListEntry{68, 1}));
    EXPECT_EQ(VPlayer::ShowList[2], (ShowListEntry{72, 1}));
    EXPECT_EQ(VPlayer::ShowList[3], (ShowListEntry{1, 12}));
    EXPECT_EQ(VPlayer::ShowList[4], ShowListEntry::Cleared());
    // The rest of the list is left as it was.
    EXPECT_EQ(VPlayer::ShowList[5], (ShowListEntry{9, 9}));
}

TEST_F(GoodsLists, AShopListsItsWares) {
    VPlayer::ClearShowList();
    EXPECT_EQ(VPlayer::LoadAllNPCSellGoods(18), 6);
    const int wares[] = {22, 17, 13, 21, 11, 44};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(VPlayer::ShowList[i], (ShowListEntry{wares[i], 0}));
    EXPECT_EQ(VPlayer::ShowList[6], ShowListEntry::Cleared());
}

TEST_F(GoodsLists, PeopleWithoutWaresListNothing) {
    VPlayer::ClearShowList();
    for (int npc : {10, 1, -1, 180}) {
        SCOPED_TRACE(npc);
        EXPECT_EQ(VPlayer::LoadAllNPCSellGoods(npc), 0);
        EXPECT_EQ(VPlayer::ShowList[0], ShowListEntry::Cleared());
    }
}

}  // namespace
