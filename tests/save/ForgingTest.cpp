#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestKit.h"
#include "ScriptedDice.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "save/Forging.h"

namespace {

std::vector<int> row77() {
    const int* row = VGoodsData::GoodsProperty[77];
    return std::vector<int>(row, row + 7);
}

TEST_F(SaveTest, AnOrderRollsLevelAndCode) {
    struct Case {
        int luck;
        std::initializer_list<int> dice;
        int level;
        int code;
    };
    const Case cases[] = {
        // Level 1 + 2; 10 < 50 takes the first branch: (1 + 3) x 256 + 1.
        {0, {2, 10, 3, 1}, 3, 1025},
        // 50 misses the 5 % chance; a chance of 0 % is never drawn.
        {0, {49, 50}, 50, 0},
        // Luck 10: 500 misses 15 %, 50 hits 10 %: 24 + 12.
        {10, {0, 500, 50, 12}, 1, 36},
        // Luck 95 or more always takes the first branch, without a draw.
        {95, {0, 5, 3}, 1, 6 * 256 + 3},
    };
    for (const Case& c : cases) {
        restart();
        VPlayer::Luck = c.luck;
        VCore::SaveStory[4] = 1;
        ScriptedDice dice(c.dice);
        RollForgedWeapon();
        EXPECT_EQ(VCore::SaveStory[4], 0);
        EXPECT_EQ(VCore::SaveStory[7], c.level) << c.luck;
        EXPECT_EQ(VCore::SaveStory[8], c.code) << c.luck;
        EXPECT_EQ(VCore::SaveStory[9], 1);
    }
}

TEST_F(SaveTest, TheForgedWeaponIsBuiltFromTheStoryWords) {
    struct Case {
        int level, code, weaponClass, wuxing;
        std::string name;
        std::vector<int> row;
    };
    const Case cases[] = {
        // Form 3 grade 1: suffix 3 x 4 + 1; column 5 = 20 - 5.
        {3, 1025, 6, 20, "狼牙地宇", {2, 6, 6, 0, 0, 15, 100}},
        // Form 0 grade 1: suffix 1, dodge 15.
        {10, 257, 7, 20, "烈风麒麟", {2, 7, 20, 0, 15, 15, 100}},
        // Form 1 grade 3: suffix 7, hit 5.
        {10, 515, 1, 20, "烈风极光", {2, 1, 20, 5, 0, 5, 100}},
        // Codes 24..36 have a suffix of their own and column 5 = code - 10.
        {1, 36, 9, 20, "开光蟠桃", {2, 9, 2, 0, 0, 26, 100}},
        // No code: the stem alone.
        {50, 0, 1, 20, "轩辕", {2, 1, 100, 0, 0, 20, 100}},
        // 50 x 30 / 10 = 150 does not fit a signed byte.
        {50, 0, 1, 30, "轩辕", {2, 1, 127, 0, 0, 20, 100}},
    };
    for (const Case& c : cases) {
        restart();
        VPlayer::pWUXING = c.wuxing;
        VCore::SaveStory[5] = c.weaponClass;
        VCore::SaveStory[7] = c.level;
        VCore::SaveStory[8] = c.code;
        VCore::SaveStory[9] = 1;
        BuildForgedWeapon();
        EXPECT_EQ(VGoodsData::GoodsName[77], c.name);
        EXPECT_EQ(row77(), c.row) << c.name;
        EXPECT_EQ(VPlayer::Goods[1].goods, 77);
        BuildForgedWeapon();
        EXPECT_EQ(VPlayer::Goods[2].goods, 0) << "only one is given";
    }
}

TEST_F(SaveTest, NoForgedWeaponLeavesRow77Alone) {
    VCore::SaveStory[7] = 3;
    VCore::SaveStory[8] = 1025;
    BuildForgedWeapon();
    EXPECT_EQ(VGoodsData::GoodsName[77], "自制武器");
    EXPECT_EQ(row77(), (std::vector<int>{2, 0, 0, 0, 0, 0, 100}));
    EXPECT_EQ(VPlayer::HavaGoods(77, 1), -1);
}

TEST_F(SaveTest, WieldedForgedWeaponOfCode1025AddsToStrength) {
    VCore::SaveStory[5] = 6;
    VCore::SaveStory[7] = 3;
    VCore::SaveStory[8] = 1025;
    VCore::SaveStory[9] = 1;
    BuildForgedWeapon();
    VPlayer::UsedGoods[15] = 77;
    EXPECT_EQ(VPlayer::GetBILI(), 35);  // 20 + (20 - 5 x 1)
    EXPECT_EQ(VPlayer::GetMINJIE(), 20);
    EXPECT_EQ(VPlayer::GetGENGU(), 20);
    EXPECT_EQ(VPlayer::GetWUXING(), 20);
}

}  // namespace
