// Integrity of the goods table: typing mistakes here show up as wrong prices,
// kinds or stacking in the shops and the inventory.

#include <iterator>
#include <set>

#include "GameTest.h"
#include "data/VGoodsData.h"

namespace {

class GoodsTable : public GameTest {};

TEST_F(GoodsTable, HasOneRowAndNamePerGoodsNumber) {
    // The tables are parallel and indexed by goods number, 0 to 91, so a new row in one needs a
    // matching entry in the others.
    EXPECT_EQ(std::size(VGoodsData::GoodsProperty), 92u);
    EXPECT_EQ(std::size(VGoodsData::GoodsProperty[0]), 7u);
    EXPECT_EQ(std::size(VGoodsData::Splice), 92u);
    EXPECT_EQ(std::size(VGoodsData::GoodsName), 92u);
}

TEST_F(GoodsTable, GoodsZeroIsNoGoods) {
    // Number 0 marks an empty inventory slot, so its row must carry no values.
    for (int c = 0; c < VGoodsData::Columns; ++c) EXPECT_EQ(VGoodsData::GoodsProperty[0][c], 0) << c;
    EXPECT_EQ(VGoodsData::GoodsName[0], "");
}

// One expected table row in column order. Column 0 is the kind; column 1 is the weapon class for
// weapons and the body slot for wearables.
struct GoodsRow {
    int goods;
    const char* name;
    int row[7];
};

// Rows that are easy to mistype or that rules single out.
const GoodsRow kTellingRows[] = {
    {1, "烤鸡腿", {0, 0, 160, 0, 0, 0, 30}},        {3, "酥油茶", {0, 0, 180, 200, 0, 0, 150}},
    {9, "生肌膏", {1, 0, 80, 0, 0, 0, 3000}},       {10, "海外仙丹", {1, 1, 1, 0, 0, 0, 3000}},
    {15, "护手鉤", {2, 1, 55, 5, 253, 0, 30000}},   {25, "梨花鞭", {2, 9, 70, 0, 254, 0, 34464}},
    {30, "花碟扇", {2, 1, 35, 0, 0, 0, 9464}},      {39, "黑衣", {3, 2, 45, 0, 3, 0, 50000}},
    {53, "夜行衣", {3, 2, 0, 0, 6, 0, 14464}},      {56, "黑眼罩", {3, 0, 3, 3, 0, 0, 100}},
    {62, "金锁子甲", {3, 3, 60, 0, 251, 0, 10000}}, {68, "拳经", {4, 0, 1, 20, 60, 3000, 500}},
    {71, "手抄本", {4, 0, 0, 25, 55, 2000, 100}},   {73, "钓杆", {3, 9, 0, 0, 0, 0, 300}},
    {74, "鲤鱼", {0, 0, 250, 0, 0, 0, 250}},        {77, "自制武器", {2, 0, 0, 0, 0, 0, 100}},
    {88, "王蛇胆", {1, 1, 1, 0, 0, 0, 3000}},       {89, "王蛇皮", {3, 3, 70, 0, 0, 0, 5000}},
    {91, "茅山令牌", {5, 0, 0, 0, 0, 0, 100}},
};

TEST_F(GoodsTable, TellingRowsMatch) {
    for (const GoodsRow& r : kTellingRows) {
        SCOPED_TRACE(r.goods);
        EXPECT_EQ(VGoodsData::GoodsName[r.goods], r.name);
        for (int c = 0; c < VGoodsData::Columns; ++c)
            EXPECT_EQ(VGoodsData::GoodsProperty[r.goods][c], r.row[c]);
    }
}

TEST_F(GoodsTable, KindsCoverTheRowsAsDesigned) {
    int perKind[6] = {};
    for (int g = 0; g < VGoodsData::Count; ++g) {
        const int kind = VGoodsData::GoodsProperty[g][0];
        // These bounds are fatal checks because the kind indexes perKind below.
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 5);
        ++perKind[kind];
    }
    // The counts add up to the 92 rows. Goods 0 is among the nine of kind 0, since its row is all
    // zeros. A row moved to another kind changes two of the counts.
    const int expected[6] = {9, 4, 29, 33, 4, 13};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(perKind[k], expected[k]) << "kind " << k;
}

TEST_F(GoodsTable, WeaponClassesAndBodySlotsAreValid) {
    const std::set<int> classes = {1, 6, 7, 9};
    for (int g = 1; g < VGoodsData::Count; ++g) {
        const int* row = VGoodsData::GoodsProperty[g];
        // The forged weapon is exempt because its class is 0 until it is forged, and 0 is not a
        // valid class.
        if (row[0] == VGoodsData::KindWeapon && g != VGoodsData::ForgedWeapon) {
            EXPECT_EQ(classes.count(row[1]), 1u) << g;
        }
        if (row[0] == VGoodsData::KindWearable) {
            EXPECT_GE(row[1], 0) << g;
            // The limit is 14 because body slot 15 is where the wielded weapon is recorded.
            EXPECT_LE(row[1], 14) << g;
        }
        EXPECT_FALSE(VGoodsData::GoodsName[g].empty()) << g;
    }
}

TEST_F(GoodsTable, OnlyFoodsSalvesAndCarpStack) {
    std::set<int> stacking;
    for (int g = 0; g < VGoodsData::Count; ++g) {
        ASSERT_TRUE(VGoodsData::Splice[g] == 0 || VGoodsData::Splice[g] == 1) << g;
        if (VGoodsData::Splice[g]) stacking.insert(g);
    }
    // Stacking cannot be derived from the kind: 9 and 10 are both of kind 1, yet only 9 stacks.
    // That is why the numbers are listed one by one.
    EXPECT_EQ(stacking, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 74}));
}

TEST_F(GoodsTable, ResetRestoresTheForgedWeapon) {
    // The tables can be written at run time. These lines change the weapon's class, another column
    // and its name, and Reset must undo all three, or one game's weapon would carry over into the
    // next.
    VGoodsData::GoodsProperty[77][1] = 6;
    VGoodsData::GoodsProperty[77][5] = 40;
    VGoodsData::GoodsName[77] = "开光飞火剑";
    VGoodsData::Reset();
    const int pristine[7] = {2, 0, 0, 0, 0, 0, 100};
    for (int c = 0; c < VGoodsData::Columns; ++c) EXPECT_EQ(VGoodsData::GoodsProperty[77][c], pristine[c]);
    EXPECT_EQ(VGoodsData::GoodsName[77], "自制武器");
}

}  // namespace
