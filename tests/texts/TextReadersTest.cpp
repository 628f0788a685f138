/*
 * Checks the game's text readers against the real assets: the forged weapon's generated
 * description, numbers outside a set, and reading without a cache. RealAssetsTest sets the asset
 * folders and restores them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "RealAssetsTest.h"
#include "RealTexts.h"
#include "data/VGoodsData.h"
#include "eng/Assets.h"

namespace {

using asked_texts::TextFile;

const std::string kForgedSentence = "这是一件你自制的兵器,靠近手柄处写了一行小字:";

class TextReadersTest : public RealAssetsTest {};

TEST_F(TextReadersTest, ForgedWeaponTextFollowsItsCurrentName) {
    EXPECT_EQ(VGoodsData::GetScript(77), kForgedSentence + "自制武器");
    // This writes to a static table, and the last test expects the name 自制武器 again, so the change
    // must not outlive this test.
    VGoodsData::GoodsName[77] = "青冥混沌刀";
    EXPECT_EQ(VGoodsData::GetScript(77), kForgedSentence + "青冥混沌刀");
}

TEST_F(TextReadersTest, NumbersJustOutsideEachSetGiveEmptyTexts) {
    for (const RealTextFile& file : RealTextFiles()) {
        EXPECT_EQ(file.read(-1), "") << file.asset;
        // The offset table has an entry at count, but it only marks the end of the last text.
        EXPECT_EQ(file.read(file.count), "") << file.asset;
    }
    EXPECT_EQ(RealFile(TextFile::People).read(179), "") << "the villain has no description";
    EXPECT_EQ(RealFile(TextFile::Dialog).read(198), "");
}

TEST_F(TextReadersTest, SpecialMoveSetHoldsTheShadowCloneNullifyText) {
    EXPECT_NE(RealFile(TextFile::Tricks).read(101), "");
}

TEST_F(TextReadersTest, EveryCallReadsTheFileAnew) {
    // Proves that dialog 5 has text while the assets are there, so its empty result below shows
    // that no earlier read was kept.
    ASSERT_NE(RealFile(TextFile::Dialog).read(5), "");
    eng::Assets::setRoot(::testing::TempDir() + "no_texts_here");
    for (const RealTextFile& file : RealTextFiles()) EXPECT_EQ(file.read(5), "") << file.asset;
    EXPECT_EQ(VGoodsData::GetScript(77), kForgedSentence + "自制武器") << "goods 77 needs no file";
}

}  // namespace
