/*
 * Covers how goods enter and leave the 32 inventory slots: GetGoods adds, HavaGoods searches, and
 * GiveGoods, LostGoods, DropGoods and DropEqp remove, each with its own rule for worn goods and
 * for asking too much. Slot 0 holds a cloth at a new game, so the first free slot is 1. Worn goods
 * are also recorded in UsedGoods, which has to follow when the worn copy leaves.
 */
#include "GameTest.h"
#include "data/VPlayer.h"

namespace {

constexpr int kRoastLeg = 1;  // stacks
constexpr int kBlade = 11;    // does not stack
constexpr int kCloth = 42;    // wearable on body slot 2

class GoodsSlots : public GameTest {
  protected:
    // A worn cloth in slot 0 with an unworn duplicate in slot 3.
    void WearClothWithDuplicate() {
        VPlayer::Goods[0] = {kCloth, 1, 1};
        VPlayer::Goods[3] = {kCloth, 0, 1};
        // UsedGoods holds a goods number, not a slot, so the number alone cannot tell the worn
        // copy from its duplicate. The worn flag does that.
        VPlayer::UsedGoods[2] = kCloth;
    }
};

TEST_F(GoodsSlots, AStackHolds256PiecesThenASecondSlotOpens) {
    VPlayer::Goods[1] = {kRoastLeg, 0, 255};
    EXPECT_EQ(VPlayer::GetGoods(kRoastLeg), 1);
    EXPECT_EQ(VPlayer::Goods[1].count, 256);
    // The full stack in slot 1 is passed over and the next free slot opens a new one.
    EXPECT_EQ(VPlayer::GetGoods(kRoastLeg), 1);
    EXPECT_EQ(VPlayer::Goods[1].count, 256);
    EXPECT_EQ(VPlayer::Goods[2].goods, kRoastLeg);
    EXPECT_EQ(VPlayer::Goods[2].count, 1);
    EXPECT_EQ(VPlayer::GetGoods(kRoastLeg), 1);
    EXPECT_EQ(VPlayer::Goods[2].count, 2);
}

TEST_F(GoodsSlots, GoodsThatDoNotStackTakeASlotEach) {
    EXPECT_EQ(VPlayer::GetGoods(kBlade), 1);
    EXPECT_EQ(VPlayer::GetGoods(kBlade), 1);
    EXPECT_EQ(VPlayer::Goods[1].goods, kBlade);
    EXPECT_EQ(VPlayer::Goods[1].count, 1);
    EXPECT_EQ(VPlayer::Goods[2].goods, kBlade);
    EXPECT_EQ(VPlayer::Goods[2].count, 1);
}

TEST_F(GoodsSlots, AFullInventoryTakesOnlyOntoAnOpenStack) {
    // Every slot is taken, so even goods that stack are refused until slot 31 offers an open stack
    // of them.
    for (GoodsSlot& s : VPlayer::Goods) s = {kBlade, 0, 1};
    EXPECT_EQ(VPlayer::GetGoods(kBlade), 0);
    EXPECT_EQ(VPlayer::GetGoods(kRoastLeg), 0);
    VPlayer::Goods[31] = {kRoastLeg, 0, 10};
    EXPECT_EQ(VPlayer::GetGoods(kRoastLeg), 1);
    EXPECT_EQ(VPlayer::Goods[31].count, 11);
}

TEST_F(GoodsSlots, NumbersOutsideTheTableAreNeverAdded) {
    // 0 stands for no goods, and 92 is the first number past the table, whose last row is 91.
    for (int goods : {0, -1, 92, 1000}) {
        SCOPED_TRACE(goods);
        EXPECT_EQ(VPlayer::GetGoods(goods), 0);
        // Slot 1 is where an added piece would land.
        EXPECT_EQ(VPlayer::Goods[1].goods, 0);
    }
}

TEST_F(GoodsSlots, HavaGoodsFindsTheFirstSlotWithEnough) {
    VPlayer::Goods[2] = {kRoastLeg, 0, 2};
    VPlayer::Goods[5] = {kRoastLeg, 0, 9};
    EXPECT_EQ(VPlayer::HavaGoods(kRoastLeg, 1), 2);
    EXPECT_EQ(VPlayer::HavaGoods(kRoastLeg, 3), 5);
    // Counts are not added up across slots: 2 and 9 make 11 pieces, but no single slot holds 10.
    EXPECT_EQ(VPlayer::HavaGoods(kRoastLeg, 10), -1);
    EXPECT_EQ(VPlayer::HavaGoods(kBlade, 1), -1);
}

TEST_F(GoodsSlots, GiveGoodsTakesOnlyWhatTheSlotHolds) {
    struct Case {
        int count, n, result, countAfter, goodsAfter;
    };
    const Case cases[] = {
        {5, 3, 1, 2, kRoastLeg},  // fewer than held
        {5, 5, 1, 0, 0},          // exactly held: the slot empties
        {5, 6, 0, 5, kRoastLeg},  // more than held: no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        VPlayer::Goods[4] = {kRoastLeg, 0, c.count};
        EXPECT_EQ(VPlayer::GiveGoods(4, c.n), c.result);
        EXPECT_EQ(VPlayer::Goods[4].count, c.countAfter);
        EXPECT_EQ(VPlayer::Goods[4].goods, c.goodsAfter);
    }
    // Slots run from 0 to 31, so these are the nearest numbers outside.
    EXPECT_EQ(VPlayer::GiveGoods(-1, 1), 0);
    EXPECT_EQ(VPlayer::GiveGoods(32, 1), 0);
}

TEST_F(GoodsSlots, GivingAwayTheWornGoodsTakesItOff) {
    VPlayer::Goods[0] = {kCloth, 1, 1};
    VPlayer::UsedGoods[2] = kCloth;
    EXPECT_EQ(VPlayer::GiveGoods(0, 1), 1);
    EXPECT_EQ(VPlayer::UsedGoods[2], 0);
    EXPECT_EQ(VPlayer::Goods[0].goods, 0);
}

TEST_F(GoodsSlots, GivingAwayAnUnwornDuplicateLeavesTheWornOneOn) {
    WearClothWithDuplicate();
    EXPECT_EQ(VPlayer::GiveGoods(3, 1), 1);
    EXPECT_EQ(VPlayer::Goods[3].goods, 0);
    // Clearing the body slot by goods number alone would undress the player here.
    EXPECT_EQ(VPlayer::UsedGoods[2], kCloth);
    // The worn copy can still be taken off.
    VPlayer::PutDownEquip(2);
    EXPECT_EQ(VPlayer::Goods[0].worn, 0);
}

TEST_F(GoodsSlots, LostGoodsTakesTheLastUnwornSlot) {
    WearClothWithDuplicate();
    VPlayer::Goods[1] = {kCloth, 0, 1};
    // Slots 1 and 3 both hold an unworn copy. The higher slot goes first, then slot 1, and the
    // worn copy only when nothing else is left.
    VPlayer::LostGoods(kCloth, 1);
    EXPECT_EQ(VPlayer::Goods[3].goods, 0);
    EXPECT_EQ(VPlayer::Goods[1].goods, kCloth);
    EXPECT_EQ(VPlayer::UsedGoods[2], kCloth);
    VPlayer::LostGoods(kCloth, 1);
    EXPECT_EQ(VPlayer::Goods[1].goods, 0);
    // Only the worn one is left: it goes and comes off the body.
    VPlayer::LostGoods(kCloth, 1);
    EXPECT_EQ(VPlayer::Goods[0].goods, 0);
    EXPECT_EQ(VPlayer::UsedGoods[2], 0);
}

TEST_F(GoodsSlots, LostGoodsLowersAStackAndIgnoresWhatIsNotHeld) {
    VPlayer::Goods[1] = {kRoastLeg, 0, 5};
    VPlayer::LostGoods(kRoastLeg, 2);
    EXPECT_EQ(VPlayer::Goods[1].count, 3);
    // Asking for 4 of the remaining 3 empties the slot, whereas GiveGoods refuses such a request
    // and changes nothing.
    VPlayer::LostGoods(kRoastLeg, 4);
    EXPECT_EQ(VPlayer::Goods[1].goods, 0);
    VPlayer::LostGoods(kBlade, 1);
    EXPECT_EQ(VPlayer::Goods[0].goods, kCloth);
}

TEST_F(GoodsSlots, DropGoodsKeepsWornAndUnknownGoods) {
    WearClothWithDuplicate();
    // 200 lies outside the goods table, and such an entry stays where it is.
    VPlayer::Goods[5] = {200, 0, 1};  // from a damaged record
    VPlayer::DropGoods(0);
    EXPECT_EQ(VPlayer::Goods[0].goods, kCloth);
    VPlayer::DropGoods(5);
    EXPECT_EQ(VPlayer::Goods[5].goods, 200);
    VPlayer::DropGoods(-1);
    VPlayer::DropGoods(32);
    // An ordinary unworn piece does go, which shows that the calls above were refused for their
    // slots or goods.
    VPlayer::DropGoods(3);
    EXPECT_EQ(VPlayer::Goods[3].goods, 0);
}

TEST_F(GoodsSlots, DropEqpDropsEveryUnwornCopy) {
    WearClothWithDuplicate();
    VPlayer::Goods[7] = {kCloth, 0, 1};
    // Takes a goods number rather than a slot and clears both unworn copies in one call.
    VPlayer::DropEqp(kCloth);
    EXPECT_EQ(VPlayer::Goods[0].goods, kCloth);
    EXPECT_EQ(VPlayer::Goods[3].goods, 0);
    EXPECT_EQ(VPlayer::Goods[7].goods, 0);
}

}  // namespace
