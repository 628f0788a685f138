// The real texts against the tables they talk about: who opens a story's
// lines, how the goods a story hands over are named, what a person's
// description shows of the person's sect and weapon.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RealAssetsTest.h"
#include "RealTexts.h"
#include "data/V.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VNPC.h"

namespace {

using asked_texts::TextFile;

class TextsAgreeWithTablesTest : public RealAssetsTest {};

bool StartsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Dialog texts that one person says or pays with, by the stories that show them.
struct Lines {
    int first;
    int last;
    int speaker;
};

const Lines kStoryLines[] = {
    {12, 17, 13},  {18, 20, 14},    {21, 21, 110},  {22, 23, 136}, {24, 25, 0},
    {26, 28, 1},   {30, 32, 4},     {33, 35, 19},   {36, 38, 27},  {40, 42, 29},
    {45, 47, 36},  {48, 51, 46},    {54, 57, 67},   {59, 63, 89},  {64, 67, 63},
    {88, 96, 146}, {109, 109, 145}, {135, 135, 24}, {158, 158, 5}, {195, 196, 145},
};

TEST_F(TextsAgreeWithTablesTest, StoryLinesOpenWithNoOneButTheirSpeaker) {
    const RealTextFile& dialog = RealFile(TextFile::Dialog);
    for (const Lines& lines : kStoryLines) {
        const std::string speaker = VNPC::NPCNames[lines.speaker];
        for (int n = lines.first; n <= lines.last; ++n) {
            const std::string text = dialog.read(n);
            for (int npc = 0; npc < VNPC::Villain; ++npc) {
                const std::string name = VNPC::NPCNames[npc];
                if (StartsWith(speaker, name)) continue;
                EXPECT_FALSE(StartsWith(text, name))
                    << "dialog " << n << " is said by " << speaker << ": " << text;
            }
        }
    }
}

struct NamedGoods {
    int text;
    int goods;
};

// Where a story hands goods over or asks for them, its text names them as
// the goods table does, so the player knows what to look for.
const NamedGoods kNamedGoods[] = {
    // barters: the offer that the info box asks, or its closing
    {28, 6},
    {28, 40},
    {31, 5},
    {31, 12},
    {34, 74},
    {34, 33},
    {41, 40},
    {41, 43},
    {46, 10},
    {46, 62},
    {50, 69},
    {50, 68},
    {56, 29},
    {56, 28},
    {62, 2},
    {62, 70},
    {66, 72},
    {67, 71},
    // the delivery, the gallbladder, the exam's four weapons, the altar map
    {17, 87},
    {21, 88},
    {90, 11},
    {91, 17},
    {92, 21},
    {93, 22},
    {158, 79},
    // fishing
    {137, 73},
    {138, 73},
    {143, 76},
    {144, 74},
    {144, 76},
};

TEST_F(TextsAgreeWithTablesTest, StoryTextsNameGoodsAsTheGoodsTableDoes) {
    const RealTextFile& dialog = RealFile(TextFile::Dialog);
    for (const NamedGoods& named : kNamedGoods) {
        const std::string& name = VGoodsData::GoodsName[named.goods];
        EXPECT_TRUE(Contains(dialog.read(named.text), name)) << "dialog " << named.text << " lacks " << name;
    }
}

TEST_F(TextsAgreeWithTablesTest, AskedTextsAreQuestionsAndChoicesNameTheirButtons) {
    const RealTextFile& dialog = RealFile(TextFile::Dialog);
    // Shown in an info box with the confirm and cancel line below them.
    for (int n : {28, 31, 34, 41, 46, 50, 56, 62, 66, 87, 110})
        EXPECT_TRUE(Contains(dialog.read(n), "？")) << "dialog " << n << ": " << dialog.read(n);
    // The forging order reads all four arrows, the training offer left and right.
    for (const char* button : {"[上]刀", "[下]剑", "[左]杖", "[右]鞭"})
        EXPECT_TRUE(Contains(dialog.read(102), button)) << button;
    for (const char* button : {"[左]练习轻功", "[右]练习招架"})
        EXPECT_TRUE(Contains(dialog.read(111), button)) << button;
}

std::set<int> CarriedGoods(int npc) {
    std::set<int> carried;
    for (int entry : VNPC::NPCGoods[npc]) {
        if ((entry & VNPC::GoodsMask) != 0) carried.insert(entry & VNPC::GoodsMask);
    }
    return carried;
}

TEST_F(TextsAgreeWithTablesTest, DescriptionsShowTheirPersonsSectAndWeapon) {
    const RealTextFile& people = RealFile(TextFile::People);
    for (int npc = 0; npc < people.count; ++npc) {
        std::string text = people.read(npc);
        const int sect = VNPC::NPCProperties[npc][NPCPropertyRow::Sect];
        for (int other = 1; other < 9; ++other) {
            if (other == sect) continue;
            EXPECT_FALSE(Contains(text, VLevel::Group[other])) << "person " << npc << ": " << text;
        }
        // A carried weapon's name may hold another's ("精钢杖", "钢杖").
        const std::set<int> carried = CarriedGoods(npc);
        for (int goods : carried) text = V::replace(text, VGoodsData::GoodsName[goods], "");
        for (int goods = 1; goods < VGoodsData::Count; ++goods) {
            if (VGoodsData::GoodsProperty[goods][0] != VGoodsData::KindWeapon) continue;
            EXPECT_FALSE(Contains(text, VGoodsData::GoodsName[goods]))
                << "person " << npc << " shows " << VGoodsData::GoodsName[goods] << " but does not carry it";
        }
    }
}

}  // namespace

namespace {

int GoodsNumber(const std::string& name) {
    for (int goods = 1; goods < VGoodsData::Count; ++goods)
        if (VGoodsData::GoodsName[goods] == name) return goods;
    return -1;
}

// Descriptions that once told of other clothes than the person wears, a
// wrong age, or a bear in a sect: each now says what the row holds.
TEST_F(TextsAgreeWithTablesTest, DescriptionsAgreeWithTheirRows) {
    const RealTextFile& people = RealFile(TextFile::People);
    const struct {
        int npc;
        const char* worn;
    } worn[] = {{93, "武道服"}, {129, "披风"},   {61, "绿水罗衣"},
                {153, "黑衣"},  {134, "皮背心"}, {90, "披风"}};
    for (const auto& w : worn) {
        EXPECT_TRUE(Contains(people.read(w.npc), w.worn)) << "person " << w.npc;
        EXPECT_TRUE(CarriedGoods(w.npc).count(GoodsNumber(w.worn))) << "person " << w.npc << " " << w.worn;
    }
    const struct {
        int npc;
        const char* age;
        int from, to;
    } ages[] = {{1, "八九岁", 8, 9}, {44, "三十来岁", 30, 39}};
    for (const auto& a : ages) {
        EXPECT_TRUE(Contains(people.read(a.npc), a.age)) << "person " << a.npc;
        const int age = VNPC::NPCProperties[a.npc][NPCPropertyRow::Age];
        EXPECT_TRUE(age >= a.from && age <= a.to) << "person " << a.npc << " is " << age;
    }
    // 大熊 is a man of 尹贺谷, not a beast.
    EXPECT_EQ(VLevel::Group[VNPC::NPCProperties[82][NPCPropertyRow::Sect]], "尹贺谷");
    EXPECT_TRUE(Contains(people.read(82), "尹贺谷"));
    EXPECT_FALSE(Contains(people.read(82), "黑熊"));
    for (const auto& [npc, gone] : std::vector<std::pair<int, std::string>>{{93, "甲胄"},
                                                                            {129, "兽皮"},
                                                                            {61, "淡黄"},
                                                                            {153, "短刀"},
                                                                            {134, "狼皮"},
                                                                            {90, "黑衣"},
                                                                            {1, "七八岁"}}) {
        EXPECT_FALSE(Contains(people.read(npc), gone)) << "person " << npc;
    }
}

}  // namespace
