/*
 * Covers wearing and wielding, where one fact is kept in two places: the worn flag of the
 * inventory slot and the goods number on the body, read through UsedGoods or GetWeapon. The tests
 * check both after a change, because they must agree. TakeUpWeapon, TakeUpEquip and their PutDown
 * counterparts are called directly first, then through UseGoods, which toggles.
 */
#include "GameTest.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"

namespace {

constexpr int kCloth = 42;        // body slot 2, in slot 0 at a new game
constexpr int kFineCloth = 43;    // body slot 2
constexpr int kLeatherVest = 44;  // body slot 3
constexpr int kBlade = 11;
constexpr int kSword = 17;
constexpr int kForged = 77;

class Equip : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Slot entries are goods number, worn flag and count. The tests below refer to these goods
        // by slot, so the order here matters.
        VPlayer::Goods[1] = {kBlade, 0, 1};
        VPlayer::Goods[2] = {kSword, 0, 1};
        VPlayer::Goods[3] = {kFineCloth, 0, 1};
        VPlayer::Goods[4] = {kLeatherVest, 0, 1};
    }
};

TEST_F(Equip, WieldingASecondWeaponPutsTheFirstDown) {
    VPlayer::TakeUpWeapon(1);
    EXPECT_EQ(VPlayer::GetWeapon(), kBlade);
    EXPECT_EQ(VPlayer::Goods[1].worn, 1);
    VPlayer::TakeUpWeapon(2);
    EXPECT_EQ(VPlayer::GetWeapon(), kSword);
    EXPECT_EQ(VPlayer::Goods[1].worn, 0);
    EXPECT_EQ(VPlayer::Goods[2].worn, 1);
    VPlayer::PutDownWeapon();
    EXPECT_EQ(VPlayer::GetWeapon(), 0);
    EXPECT_EQ(VPlayer::Goods[2].worn, 0);
}

TEST_F(Equip, TakeUpWeaponOnAWearableOnlyPutsTheWeaponDown) {
    VPlayer::TakeUpWeapon(1);
    // Slot 0 holds the cloth. The blade is put down although nothing takes its place, and the
    // cloth is not worn either.
    VPlayer::TakeUpWeapon(0);
    EXPECT_EQ(VPlayer::GetWeapon(), 0);
    EXPECT_EQ(VPlayer::Goods[1].worn, 0);
    EXPECT_EQ(VPlayer::Goods[0].worn, 0);
}

TEST_F(Equip, WearingReplacesWhatTheBodySlotHolds) {
    // The body slot comes first, then the inventory slot.
    VPlayer::TakeUpEquip(2, 0);
    EXPECT_EQ(VPlayer::UsedGoods[2], kCloth);
    VPlayer::TakeUpEquip(2, 3);
    EXPECT_EQ(VPlayer::UsedGoods[2], kFineCloth);
    EXPECT_EQ(VPlayer::Goods[0].worn, 0);
    EXPECT_EQ(VPlayer::Goods[3].worn, 1);
    // A weapon is not worn, and outside slots or body slots change nothing.
    VPlayer::TakeUpEquip(2, 1);
    VPlayer::TakeUpEquip(16, 0);
    VPlayer::TakeUpEquip(-1, 0);
    VPlayer::PutDownEquip(16);
    EXPECT_EQ(VPlayer::UsedGoods[2], kFineCloth);
    EXPECT_EQ(VPlayer::Goods[1].worn, 0);
    VPlayer::PutDownEquip(2);
    EXPECT_EQ(VPlayer::UsedGoods[2], 0);
    EXPECT_EQ(VPlayer::Goods[3].worn, 0);
}

TEST_F(Equip, UsingAWearableTogglesItOnItsOwnBodySlot) {
    // No body slot is passed: UseGoods finds slot 3 for the vest by itself, and a second use takes
    // it off again.
    EXPECT_EQ(VPlayer::UseGoods(4), "");
    EXPECT_EQ(VPlayer::UsedGoods[3], kLeatherVest);
    EXPECT_EQ(VPlayer::Goods[4].worn, 1);
    EXPECT_EQ(VPlayer::UseGoods(4), "");
    EXPECT_EQ(VPlayer::UsedGoods[3], 0);
    EXPECT_EQ(VPlayer::Goods[4].worn, 0);
    // Wearables change in battle too.
    VBattle::IsBattleNow = 1;
    VPlayer::UseGoods(3);
    EXPECT_EQ(VPlayer::UsedGoods[2], kFineCloth);
}

TEST_F(Equip, UsingAWeaponTogglesItInAndOutOfBattle) {
    EXPECT_EQ(VPlayer::UseGoods(1), "");
    EXPECT_EQ(VPlayer::GetWeapon(), kBlade);
    VBattle::IsBattleNow = 1;
    // Using another weapon swaps it in; only using the one already in hand leaves the hand empty.
    EXPECT_EQ(VPlayer::UseGoods(2), "");
    EXPECT_EQ(VPlayer::GetWeapon(), kSword);
    EXPECT_EQ(VPlayer::UseGoods(2), "");
    EXPECT_EQ(VPlayer::GetWeapon(), 0);
}

TEST_F(Equip, TheForgedWeaponIsLockedOnlyInBattle) {
    VPlayer::Goods[5] = {kForged, 0, 1};
    // The lock works both ways: in battle the weapon can neither be taken up here nor, once
    // wielded, be put down at the end.
    VBattle::IsBattleNow = 1;
    VPlayer::UseGoods(5);
    EXPECT_EQ(VPlayer::GetWeapon(), 0);
    VBattle::IsBattleNow = 0;
    VPlayer::UseGoods(5);
    EXPECT_EQ(VPlayer::GetWeapon(), kForged);
    VBattle::IsBattleNow = 1;
    VPlayer::UseGoods(5);
    EXPECT_EQ(VPlayer::GetWeapon(), kForged);
    EXPECT_EQ(VPlayer::Goods[5].worn, 1);
}

}  // namespace
