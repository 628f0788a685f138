// The level tables, word tables and the errand selections.

#include <iterator>

#include "GameTest.h"
#include "data/VLevel.h"

namespace {

class LevelTables : public GameTest {};
class LevelSelections : public GameTest {};

// Spot checks at the ends of the tables and at a few entries between, so that a dropped or doubled
// number, which shifts everything behind it, shows up even where the size still fits.
TEST_F(LevelTables, SizesAndTellingEntries) {
    EXPECT_EQ(std::size(VLevel::GoodsLevels), 91u);
    EXPECT_EQ(std::size(VLevel::NPCLevels), 150u);
    EXPECT_EQ(VLevel::RoleSet[0], 10001);
    EXPECT_EQ(VLevel::RoleSet[7], 10201);
    EXPECT_EQ(VLevel::Mapids[10], 89);
    EXPECT_EQ(VLevel::CanFlymapids[18], 89);
    EXPECT_EQ(VLevel::badman[19], 58);
    EXPECT_EQ(VLevel::badmanwp[19], 22);
    EXPECT_EQ(VLevel::GoodsLevels[25], 26);
    EXPECT_EQ(VLevel::GoodsLevels[75], 2);
    // Goods 76 to 90 are 15 entries at 255. Leaving them out of 91 gives the 76 that
    // SelectGoodsLevel(254) must return further down.
    for (int g = 76; g <= 90; ++g) EXPECT_EQ(VLevel::GoodsLevels[g], 255) << g;
    EXPECT_EQ(VLevel::NPCLevels[5], 255);
    EXPECT_EQ(VLevel::NPCLevels[129], 30);
    EXPECT_EQ(VLevel::NPCLevels[149], 0);
}

TEST_F(LevelTables, WordTables) {
    EXPECT_EQ(std::size(VLevel::ValueLevel), 52u);
    EXPECT_EQ(std::size(VLevel::Performance), 6u);
    EXPECT_EQ(std::size(VLevel::BodyPart), 16u);
    EXPECT_EQ(std::size(VLevel::Group), 9u);
    EXPECT_EQ(std::size(VLevel::MapName), 11u);
    EXPECT_EQ(std::size(VLevel::FlyMapName), 9u);
    EXPECT_EQ(std::size(VLevel::LooksLevel), 14u);
    EXPECT_EQ(std::size(VLevel::WeaponLevel), 50u);
    EXPECT_EQ(std::size(VLevel::PostFix), 37u);
    EXPECT_EQ(VLevel::ValueLevel[0], "不堪一击");
    EXPECT_EQ(VLevel::ValueLevel[49], "返璞归真");
    EXPECT_EQ(VLevel::ValueLevel[50], "极轻很轻");
    EXPECT_EQ(VLevel::ValueLevel[51], "极轻很轻");
    EXPECT_EQ(VLevel::Performance[5], "极重");
    EXPECT_EQ(VLevel::BodyPart[15], "右脚");
    EXPECT_EQ(VLevel::Group[8], "茅山派");
    EXPECT_EQ(VLevel::MapName[10], "桃花源");
    EXPECT_EQ(VLevel::FlyMapName[8], "灵心观");
    // Each looks row holds two wordings, picked by the second index; in row 4 both are the same.
    EXPECT_EQ(VLevel::LooksLevel[4][0], VLevel::LooksLevel[4][1]);
    EXPECT_EQ(VLevel::LooksLevel[5][1], "相貌平平");
    EXPECT_EQ(VLevel::LooksLevel[13][1], "美央绝伦");
    EXPECT_EQ(VLevel::WeaponLevel[49], "轩辕");
    EXPECT_EQ(VLevel::PostFix[24], "飞火");
    EXPECT_EQ(VLevel::PostFix[36], "蟠桃");
    // An array with fewer initialisers than its size is filled up with empty strings, which the
    // size checks above cannot notice.
    for (const auto& word : VLevel::PostFix) EXPECT_FALSE(word.empty());
    for (const auto& word : VLevel::WeaponLevel) EXPECT_FALSE(word.empty());
}

// The expected count is taken from the table itself, so changed goods levels do not break this
// test. The selection must also keep table order, which puts goods 0 first.
TEST_F(LevelSelections, GoodsAtLevelZeroStartWithTheEmptyGoods) {
    const int n = VLevel::SelectGoodsLevel(0);
    int expected = 0;
    for (int level : VLevel::GoodsLevels) expected += level == 0;
    // Stops the test on a wrong count, because n bounds the reads of SelectGoods below.
    ASSERT_EQ(n, expected);
    EXPECT_EQ(VLevel::SelectGoods[0], 0);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(VLevel::GoodsLevels[VLevel::SelectGoods[i]], 0);
        // Strictly rising numbers rule out a goods number being selected twice.
        if (i > 0) {
            EXPECT_LT(VLevel::SelectGoods[i - 1], VLevel::SelectGoods[i]);
        }
    }
}

// A selection takes entries whose level is at most the one asked for: 254 leaves out the entries
// at 255, 255 takes the whole table, and -1 takes nothing.
TEST_F(LevelSelections, CountsGrowWithTheLevel) {
    EXPECT_EQ(VLevel::SelectGoodsLevel(254), 76);
    EXPECT_EQ(VLevel::SelectGoodsLevel(255), 91);
    EXPECT_EQ(VLevel::SelectGoodsLevel(-1), 0);
    EXPECT_EQ(VLevel::SelectNPC(255), 150);
    // With everybody selected, position and person number agree. This has to be read before the
    // next SelectNPC call, which writes its result into the same array.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(VLevel::SelectNpcs[i], i);
    const int n = VLevel::SelectNPC(2);
    for (int i = 0; i < n; ++i) EXPECT_LE(VLevel::NPCLevels[VLevel::SelectNpcs[i]], 2);
}

// Nine regions, 0 to 8, have a length of their own; a region number on either side of them yields
// 0, so a loop over its maps runs zero times.
TEST_F(LevelSelections, BadManMapLengthPerRegion) {
    const int expected[9] = {16, 6, 8, 4, 5, 7, 3, 6, 5};
    for (int r = 0; r < 9; ++r) EXPECT_EQ(VLevel::GetBadManMapLength(r), expected[r]) << r;
    EXPECT_EQ(VLevel::GetBadManMapLength(-1), 0);
    EXPECT_EQ(VLevel::GetBadManMapLength(9), 0);
}

}  // namespace
