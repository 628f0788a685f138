/*
 * Checks how person 2, the sheriff, hands out bounties: where he places villain 179, how he builds
 * him from the player's numbers, and when he refuses. A test sets the player and the bounty words
 * in VCore::RamStory, scripts the dice and talks; the talk writes the map cell, the villain's
 * entries in VNPCData and the bounty words, which the test reads back. The dice are used up in a
 * fixed order, so an added or moved draw shifts the meaning of the scripted values after it. In
 * the notes below, c is the count of villains already placed in the current tier and c' is c + 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/PopupTestKit.h"
#include "ScriptedDice.h"
#include "battle/BattlePlayer.h"
#include "battle/VBattle.h"
#include "data/NPCPropertyRow.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"
#include "world/MapFactory.h"
#include "world/MapScene.h"

namespace {

const char* const kDialogText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";
constexpr int kSheriff = 2, kVillain = 179;
using Row = NPCPropertyRow;

// A player whose numbers are easy to follow by hand: attributes 20, looks 0,
// one skill (magic, which counts for no combat level) at 30.
class Bounty : public PopupTest {
  protected:
    // The round numbers keep the divisions exact: 1000 / 10 = 100 for experience, 200 / 4 = 50 for
    // life, 100 / 5 = 20 for force. Emptying the skill slots first makes 30 the player's best
    // level, from which the villain's skill levels start.
    void SetUp() override {
        PopupTest::SetUp();
        VPlayer::Exp = 1000;
        VPlayer::MaxFP = 100;
        VPlayer::MaxHP = 200;
        VPlayer::Appearance = 0;
        for (SkillSlot& s : VPlayer::Skills) s = SkillSlot::Empty();
        VPlayer::Skills[0] = {4, 30, 0, 0, 0};
    }
    // Drops any dialog still on the host first, so that the text read back belongs to this talk.
    std::string TalkToSheriff() {
        while (host->getChildByName("layer_dialog")) host->removeChildByName("layer_dialog");
        VUI::CreateNPCLastItem(kSheriff);
        VTalk::Talkto(kSheriff);
        return tk::textOf(Layer(kDialogText)).value_or("");
    }
    static int& Ram(int word) { return VCore::RamStory[word]; }
    static const Row& Villain() { return VNPCData::NPCMapProperty[kVillain]; }
    static int LastColumn(int map) { return MapFactory::getMapLength(map) - 1; }
};

// Region 1, its third map (26), 李五 from template 0 (商宝震, weapon 11).
TEST_F(Bounty, TheFirstVillainIsBuiltFromTheDrawsInOrder) {
    // The villain stands in the last column of his map. The tile there must be read before the
    // talk, because placing him overwrites it with 230.
    const int column = LastColumn(26);
    const int tile = MapFactory::mapTile[26][column];
    // Marked dead beforehand, so the 0 checked below can only come from the placing.
    MapScene::NpcDeadFlag[kVillain] = 1;
    // Region 1 of 9, map 2 of 6, the two parts of the name, template 0 of 20, then 30 of 140 and
    // 10 of 70. The last two go on top of fixed parts: 30 + 40 = 70 experience and 10 + 20 = 30
    // potential.
    ScriptedDice dice({1, 2, 3, 4, 0, 30, 10});
    const std::string said = TalkToSheriff();
    // No money draw for the first villain: 300 x 0 + 200 x 0 x 0 is no bound.
    // Rewards: (20 + 2 x 0 + 50 x 1) x 2 = 140 and 70.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{9, 6, 8, 8, 20, 140, 70}));
    EXPECT_EQ(said, "近有恶人【李五】在" + VLevel::MapName[1] + "为非作歹，请速去为民除害！");
    EXPECT_EQ(Played("audio/lingqu.mp3"), 1);
    EXPECT_EQ(MapFactory::mapTile[26][column], 230);
    EXPECT_EQ(MapFactory::mapObject[26][column], kVillain);
    EXPECT_EQ(Ram(RamWord::BountyMapCode), tile);
    EXPECT_EQ(Ram(RamWord::BountyRegion), 1);
    EXPECT_EQ(Ram(RamWord::BountyActive), 1);
    EXPECT_EQ(Ram(RamWord::BountySeries), 1);
    EXPECT_EQ(Ram(RamWord::BountyExp), 70);
    EXPECT_EQ(Ram(RamWord::BountyPotential), 30);
    EXPECT_EQ(MapScene::NpcDeadFlag[kVillain], 0);

    EXPECT_EQ(VNPCData::name[kVillain], "李五");
    EXPECT_EQ(std::vector<int>(VNPCData::NPCGoods[kVillain], VNPCData::NPCGoods[kVillain] + 5),
              (std::vector<int>{42, 11, 0, 0, 0}));
    const Row& row = Villain();
    EXPECT_EQ(row[Row::Strength], 15);
    EXPECT_EQ(row[Row::Agility], 15);
    EXPECT_EQ(row[Row::Comprehension], 15);
    EXPECT_EQ(row[Row::Constitution], 15);
    EXPECT_EQ(row[Row::Force], 50);
    EXPECT_EQ(row[Row::MaxForce], 50);
    EXPECT_EQ(row[Row::Money], 90);
    EXPECT_EQ(row[Row::Exp], 200);  // 1 x (1000 / 10) + 100
    EXPECT_EQ(row[Row::PullPower], 1);
    EXPECT_EQ(row[Row::Sect], 0);
    EXPECT_EQ(row[Row::Talk], 77);
    EXPECT_EQ(row[Row::Life], 150);  // 200 / 2 + 1 x 200 / 4
    EXPECT_EQ(row[Row::WoundCap], 150);
    EXPECT_EQ(row[Row::MaxLife], 150);
    EXPECT_EQ(row[Row::Age], VNPC::NPCProperties[38][Row::Age]) << "the rest from the template";
    // Hit and dodge are compared with battle player 0, whose figures come from this load.
    VBattle::LoadPlayerForBattle();
    EXPECT_EQ(row[Row::Hit], VBattle::GetBaseMingZhong(0));
    EXPECT_EQ(row[Row::Dodge], VBattle::GetBaseDuoShan(0));
    // 商宝震's nine skills, each at the player's best 30.
    const int* skills = VNPCData::NPCSkills[kVillain];
    // The row holds the count of skills and then pairs: the skill number at 1 + 2k, its level at 2
    // + 2k.
    EXPECT_EQ(skills[0], 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(skills[1 + 2 * k], VNPC::NPCSkills[38][1 + 2 * k]);
        EXPECT_EQ(skills[2 + 2 * k], 30);
    }
}

// The second villain (c = 1) draws his money between the template and the
// rewards.
TEST_F(Bounty, ALaterVillainIsStrongerAndCarriesMoney) {
    Ram(RamWord::BountySeries) = 1;
    // With a count above 0 and no open bounty, the sheriff sends the player to rest until the age
    // reaches 300.
    Ram(RamWord::BountyAge) = 300;
    ScriptedDice dice({0, 0, 0, 0, 0, 50, 7, 3});
    TalkToSheriff();
    // The money bound 300 x 1 + 200 x 1 x 0 = 300 is above 0 now, so a sixth draw appears: 90 + 50
    // = 140. The reward bounds grow to (20 + 0 + 50 x 2) x 2 = 240 and half of that.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{9, 16, 8, 8, 20, 300, 240, 120}));
    EXPECT_EQ(VNPCData::name[kVillain], "赵一");
    const Row& row = Villain();
    EXPECT_EQ(row[Row::Money], 140);
    EXPECT_EQ(row[Row::Strength], 16);
    EXPECT_EQ(row[Row::Agility], 15);  // 20 - 5 + 0 / 2 + 1 / 2
    EXPECT_EQ(row[Row::Force], 70);    // 100 / 2 + 1 x 100 / 5
    EXPECT_EQ(row[Row::Exp], 300);
    EXPECT_EQ(row[Row::PullPower], 2);
    EXPECT_EQ(row[Row::Life], 200);
    EXPECT_EQ(VNPCData::NPCSkills[kVillain][2], 33);  // 0 + 30 + 3 x 1
    EXPECT_EQ(Ram(RamWord::BountyExp), 87);           // 7 + 40 x 2
    EXPECT_EQ(Ram(RamWord::BountyPotential), 43);     // 3 + 20 x 2
    EXPECT_EQ(Ram(RamWord::BountySeries), 2);
}

// Tier 0 runs 11 villains (c 0..10), tier 1 runs 10 (c 0..9).
TEST_F(Bounty, TheSeriesAndTierRollOver) {
    // Strength is 15 + tier x c + c. The skill level is 30 + 3 x c, plus c' / 2 in tier 1, less 5
    // once c' is above 7. Series 9 in tier 1 gives 15 + 9 + 9 = 33 and 5 + 30 + 27 - 5 = 57.
    const struct {
        int series, tier;
        int tierAfter, c, strength, level;
    } cases[] = {
        {10, 0, 0, 10, 25, 30 + 30 - 5},         // c' = 11 is above 7
        {11, 0, 1, 0, 15, 0 + 30 + 0},           // the twelfth starts tier 1
        {3, 1, 1, 3, 21, 4 / 2 + 30 + 9},        // 15 + 1 x 3 + 3
        {9, 1, 1, 9, 33, 10 / 2 + 30 + 27 - 5},  // 15 + 9 + 9
        {10, 1, 0, 0, 15, 0 + 30 + 0},           // after ten, tier 0 again
        {7, 0, 0, 7, 22, 0 + 30 + 21 - 5},       // c' = 8
        {6, 0, 0, 6, 21, 0 + 30 + 18},           // c' = 7 is not above 7
    };
    for (const auto& t : cases) {
        VCore::Reset();
        Ram(RamWord::BountySeries) = t.series;
        Ram(RamWord::BountySeriesFlag) = t.tier;
        Ram(RamWord::BountyAge) = 300;
        ScriptedDice dice;
        TalkToSheriff();
        EXPECT_EQ(Ram(RamWord::BountySeriesFlag), t.tierAfter) << t.series << "/" << t.tier;
        EXPECT_EQ(Ram(RamWord::BountySeries), t.c + 1) << t.series << "/" << t.tier;
        EXPECT_EQ(Villain()[Row::Strength], t.strength) << t.series << "/" << t.tier;
        EXPECT_EQ(VNPCData::NPCSkills[kVillain][2], t.level) << t.series << "/" << t.tier;
    }
}

// Four skills at 200 lift the combat level above 20, and the assertion makes sure of it, since the
// cut of 10 depends on that level. The first villain has c = 0, so his skills are 200 - 10 = 190.
TEST_F(Bounty, AStrongFighterMeetsAVillainTenLevelsLower) {
    const int bases[] = {0, 1, 7, 8};
    for (int k = 0; k < 4; ++k) VPlayer::Skills[k] = {bases[k], 200, 0, 0, 0};
    VBattle::LoadPlayerForBattle();
    VBattle::CalPlayerLevel(0);
    ASSERT_GT(VBattle::Players[0][BattlePlayer::Level], 20);
    ScriptedDice dice;
    TalkToSheriff();
    EXPECT_EQ(VNPCData::NPCSkills[kVillain][2], 190);
}

// All three sums pass 2147483647: experience 11 x 200000000 + 100, life 1000000000 + 11 x
// 500000000, force 1000000000 + 10 x 400000000. They have to be capped before they are stored as
// int, or they would not keep their value.
TEST_F(Bounty, HugePlayersMakeVillainsThatHoldInAnInt) {
    VPlayer::Exp = 2000000000;
    VPlayer::MaxHP = 2000000000;
    VPlayer::MaxFP = 2000000000;
    Ram(RamWord::BountySeries) = 10;  // c' = 11
    Ram(RamWord::BountyAge) = 300;
    ScriptedDice dice;
    TalkToSheriff();
    EXPECT_EQ(Villain()[Row::Exp], 2147483647);
    EXPECT_EQ(Villain()[Row::Life], 2147483647);
    EXPECT_EQ(Villain()[Row::Force], 2147483647);
}

// Which answer the sheriff gives by the villain's age, the open bounty and
// the count of villains placed.
TEST_F(Bounty, TheSheriffAnswersByAgeAndSeries) {
    // An open bounty stands until age 900, a closed one brings a rest until 300, and a count of 0
    // skips the rest.
    const struct {
        int open, age, series;
        bool placesNew;
        const char* said;
    } cases[] = {
        {0, 0, 0, true, nullptr},  // program start
        {1, 895, 1, false, "在下不是叫你去收服【周五】吗？"},
        {1, 295, 1, false, "在下不是叫你去收服【周五】吗？"},
        {1, 900, 1, true, nullptr},  // overdue: replaced
        {0, 295, 1, false, "多谢，奸邪暂时已经除尽了，先歇息一下吧！"},
        {0, 300, 1, true, nullptr},
    };
    for (const auto& c : cases) {
        VCore::Reset();
        VNPCData::name[kVillain] = "周五";
        Ram(RamWord::BountyActive) = c.open;
        Ram(RamWord::BountyAge) = c.age;
        Ram(RamWord::BountySeries) = c.series;
        ScriptedDice dice;
        const std::string said = TalkToSheriff();
        if (c.placesNew) {
            // Only the start of the text is compared, as the region follows the name. The empty
            // dice script yields zeros, which name him 赵一.
            EXPECT_EQ(said.rfind("近有恶人【赵一】", 0), 0u) << c.age;
            EXPECT_EQ(Ram(RamWord::BountyAge), 0);
            EXPECT_EQ(Ram(RamWord::BountyActive), 1);
        } else {
            EXPECT_EQ(said, c.said) << c.age;
            EXPECT_TRUE(dice.Draws().empty());
            EXPECT_EQ(Ram(RamWord::BountyAge), c.age);
        }
    }
}

// A new villain gives the earlier one's cell back, so no map keeps a
// villain who can no longer be fought for the bounty.
TEST_F(Bounty, AReplacedVillainLeavesHisCell) {
    const int first = LastColumn(26);
    const int tile = MapFactory::mapTile[26][first];
    const int secondTile = MapFactory::mapTile[1][LastColumn(1)];
    // The first talk takes region 1 and map 26. Age 900 then makes the open bounty overdue, and
    // the eight zeros, money draw included, put the next villain on map 1.
    ScriptedDice dice({1, 2});
    TalkToSheriff();
    ASSERT_EQ(MapFactory::mapObject[26][first], kVillain);
    Ram(RamWord::BountyAge) = 900;
    dice.Push({0, 0, 0, 0, 0, 0, 0, 0});
    TalkToSheriff();
    EXPECT_EQ(MapFactory::mapTile[26][first], tile);
    EXPECT_EQ(MapFactory::mapObject[26][first], 255);
    EXPECT_EQ(MapFactory::mapObject[1][LastColumn(1)], kVillain);
    // The same word saves the tile for each villain, so the old cell must get its tile back before
    // this one is stored, or the first tile would be lost.
    EXPECT_EQ(Ram(RamWord::BountyMapCode), secondTile);
}

}  // namespace
