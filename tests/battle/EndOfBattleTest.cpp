// The end of a battle: the loot, the victory panel and its closing, death,
// spars and escapes, the write-back and the rewards for particular people.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "ScriptedServer.h"
#include "data/ErrandRecord.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "ui/VUI.h"
#include "world/MapFactory.h"
#include "world/VillainCell.h"

namespace {

using W = BattlePlayer;
using Row = NPCPropertyRow;

constexpr int kPerson = 40;
constexpr int kSword = 17;  // 长剑, a weapon
constexpr int kVest = 44;   // 皮背心, worn on body slot 3
constexpr int kBun = 2;     // 包子, food
const char* const kPanelText = "layer_textpanel/Panel_container/Panel_text/Text_info";
const char* const kInfoText = "layer_infobox/Panel_container/Panel_infobox/Text_info";
// A point outside the panel; a tap here closes it.
const eng::Vec2 kBesideThePanel{640, 60};

// A scripted server is needed besides the host scene because the death sequence sends a save
// request, which the tests count.
class EndOfBattle : public ScriptedServerTest<BattleHostTest> {
  protected:
    void SetUp() override {
        ScriptedServerTest::SetUp();
        // BeginBattle takes its seed from the clock, so a fixed time keeps the tests that go
        // through begin() repeatable.
        VBattle::Clock = [] { return VBattle::WallTime{1000, 5000}; };
        VBattle::RivalNPC = kPerson;
        VUI::NPCTileIndex = -1;
        // The high bit of an entry is not part of the goods number.
        const int goods[5] = {kSword, kVest, kBun | 128, 0, 0};
        std::copy(goods, goods + 5, VNPCData::NPCGoods[kPerson]);
        VNPCData::NPCMapProperty[kPerson][Row::Money] = 120;
        VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 200;
        VPlayer::Goods[0] = GoodsSlot::Empty();
    }
    // The person as loaded for a fight: wielding the sword, wearing the vest.
    void armRival() {
        // The write-back compares the person's goods with this record and clears worn goods that
        // the record lacks. A test that skips this call therefore loses the sword and the vest
        // from the loot.
        side(1)[W::Weapon] = kSword;
        side(1)[W::FirstGoods + 3] = kVest;
    }
    // Ends a battle as the screen does, with both lives as given.
    void endWith(int playerLife, int rivalLife) {
        // This path goes around BeginBattle: the records stay the blank ones of the fixture, apart
        // from what the test sets, and no callback is installed.
        openBattle();
        side(0)[W::Life] = playerLife;
        side(1)[W::Life] = rivalLife;
        BUI::EndBattle();
    }
    // BeginBattle loads both records afresh, so values put into side() before this call are
    // overwritten; set the player's and the person's own data instead.
    void begin() {
        VBattle::BeginBattle([this](int r) { reports.push_back(r); });
    }
    std::vector<int> loot() const {
        return {std::begin(VBattle::WinGetGoods), std::end(VBattle::WinGetGoods)};
    }
    std::vector<int> personGoods() const {
        return {std::begin(VNPCData::NPCGoods[kPerson]), std::end(VNPCData::NPCGoods[kPerson])};
    }
    // Counts direct children of the host by name, so a panel shown twice fails a test as surely as
    // a missing one.
    int count(const std::string& layer) const {
        int n = 0;
        for (const auto& child : host->getChildren()) n += child->getName() == layer;
        return n;
    }
    void tapPanelAway() {
        // Time runs on both sides of the tap, so callers see the state after the closing has done
        // its work.
        tk::advance(0.5);
        tk::tapAt(kBesideThePanel);
        tk::advance(0.5);
    }
    // This is the total since the test began; a test with several cases has to compare it with an
    // earlier reading.
    std::size_t saves() const { return server->requests().size(); }

    std::vector<int> reports;
};

TEST_F(EndOfBattle, LootListsWhatThePersonStillHasAndTheWriteBackClearsTheRest) {
    struct Case {
        const char* what;
        // What the person's record holds at the end of the fight; 0 stands for goods destroyed on
        // the way.
        int weapon, vest;
        std::vector<int> loot, goodsAfter;
        const char* goodsLine;
    };
    const Case cases[] = {
        {"all kept",
         kSword,
         kVest,
         {kSword, kVest, kBun, 0, 0},
         {kSword, kVest, kBun | 128, 0, 0},
         "长剑 皮背心 包子 "},
        {"sword destroyed", 0, kVest, {kVest, kBun, 0, 0, 0}, {0, kVest, kBun | 128, 0, 0}, "皮背心 包子 "},
        {"vest destroyed", kSword, 0, {kSword, kBun, 0, 0, 0}, {kSword, 0, kBun | 128, 0, 0}, "长剑 包子 "},
        // A sword not the one wielded counts as lost as well.
        {"another sword", 33, kVest, {kVest, kBun, 0, 0, 0}, {0, kVest, kBun | 128, 0, 0}, "皮背心 包子 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The goods are set again for each case because the write-back of the previous one has
        // cleared entries.
        const int goods[5] = {kSword, kVest, kBun | 128, 0, 0};
        std::copy(goods, goods + 5, VNPCData::NPCGoods[kPerson]);
        // The panel of the previous case has to go, or the text could be read from it.
        host->removeAllChildren();
        side(1)[W::Weapon] = c.weapon;
        side(1)[W::FirstGoods + 3] = c.vest;
        endWith(100, 0);
        // The loot is packed to the front and loses the high bit, while the person's goods keep
        // their places and the bit. With the sword destroyed the loot is 44, 2, 0, 0, 0 and the
        // goods are 0, 44, 130, 0, 0. The bun is not worn, so the record has no say over it.
        EXPECT_EQ(loot(), c.loot);
        EXPECT_EQ(personGoods(), c.goodsAfter);
        EXPECT_EQ(tk::textOf(tk::find(host.get(), kPanelText)),
                  std::string("大获全胜!战斗获得\n金钱：120\n物品：") + c.goodsLine);
    }
}

// Which ends show the victory panel, which the death sequence (its save
// request), and which report through the battle's callback.
TEST_F(EndOfBattle, OnlyAFightFoughtToTheEndShowsThePanelOrDeath) {
    struct Case {
        const char* what;
        int isChal, forceEnd, playerLife, rivalLife;
        bool panel, death;
    };
    const Case cases[] = {
        {"fight won", 0, 0, 1, 0, true, false},
        {"fight lost", 0, 0, 0, 30, false, true},
        {"both at 0: the player's life decides", 0, 0, 0, 0, false, true},
        {"spar", 1, 0, 40, 100, false, false},
        {"fight escaped", 0, 1, 100, 100, false, false},
        {"spar escaped", 1, 1, 100, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->removeAllChildren();
        // Only the requests sent by this case count, so the number before it is taken off below.
        const std::size_t sent = saves();
        VBattle::IsChal = c.isChal;
        VBattle::ForceEnd = c.forceEnd;
        // The worn goods are the same in every case, which leaves the kind of fight, the escape
        // flag and the lives to decide the outcome.
        armRival();
        endWith(c.playerLife, c.rivalLife);
        tk::runFrame();
        EXPECT_EQ(count("layer_textpanel"), c.panel ? 1 : 0);
        EXPECT_EQ(saves() - sent, c.death ? 1u : 0u);
        EXPECT_EQ(VBattle::IsBattleNow, 0);
    }
}

TEST_F(EndOfBattle, ClosingThePanelHandsOverLootAndMoneyMarksThePersonDeadAndReports) {
    // A person already beaten: the start check ends the fight with the panel.
    ScriptedDice dice;
    VNPCData::NPCMapProperty[kPerson][Row::Life] = 0;
    // armRival() would not help here, since begin() loads the record anew; the worn goods have to
    // come from the person's own data.
    VNPCData::GetNPCUsedGoods(kPerson);
    VPlayer::Money = 5;
    VUI::NPCTileIndex = 7;
    begin();
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(tk::textOf(tk::find(host.get(), kPanelText)),
              "大获全胜!战斗获得\n金钱：120\n物品：长剑 皮背心 包子 ");
    // The panel only announces the loot: the money is still 5 and nothing is reported until it is
    // closed.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(VPlayer::Money, 5);

    tapPanelAway();
    EXPECT_EQ(count("layer_textpanel"), 0);
    // The 5 from before plus the person's 120.
    EXPECT_EQ(VPlayer::Money, 125);
    // HavaGoods answers -1 for goods the player lacks, so 0 or more means they were found.
    EXPECT_GE(VPlayer::HavaGoods(kSword, 1), 0);
    EXPECT_GE(VPlayer::HavaGoods(kVest, 1), 0);
    EXPECT_GE(VPlayer::HavaGoods(kBun, 1), 0);
    EXPECT_EQ(MapScene::NpcDeadFlag[kPerson], 1);
    EXPECT_EQ(reports, (std::vector<int>{-1}));
    EXPECT_FALSE(VBattle::battleCallback);
}

TEST_F(EndOfBattle, AFullInventoryLosesTheLootSilently) {
    // Every slot is taken by goods other than the loot, so there is no place for the sword. The
    // money needs no slot and still arrives.
    for (GoodsSlot& slot : VPlayer::Goods) slot = {8, 0, 1};  // 金创药 everywhere
    VPlayer::Money = 0;
    armRival();
    endWith(100, 0);
    tapPanelAway();
    EXPECT_EQ(VPlayer::HavaGoods(kSword, 1), -1);
    EXPECT_EQ(VPlayer::Money, 120);
}

TEST_F(EndOfBattle, AnEscapeFromASparEndsWithoutTheCallback) {
    // The player moves first, then gets away at once.
    ScriptedDice dice({0});
    VBattle::IsChal = 1;
    begin();
    ASSERT_NE(BUI::BattleLayer(), nullptr);
    tk::advance(0.3);
    // This 0 is for the escape roll, which it lets succeed; the 0 above went to the roll for the
    // first move.
    dice.Push({0});
    ASSERT_TRUE(tk::tap(screenNode("Button_6")));
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::BreakReason, -1);
    // An escape differs from a spar ended by low life, which reports -1.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(count("layer_textpanel"), 0);
    EXPECT_EQ(saves(), 0u);
}

TEST_F(EndOfBattle, ASparReportsOnceWhileTheScreenStandsWhenALifeFallsBelowHalf) {
    struct Seen {
        int result;
        bool screen;
        int nowHP, recordLife;
    };
    std::vector<Seen> seen;
    VBattle::IsChal = 1;
    // The callback records what it sees at the moment of the call, because the screen and the
    // player's life change right after it.
    VBattle::battleCallback = [&seen](int r) {
        seen.push_back({r, BUI::BattleLayer() != nullptr, VPlayer::NowHP, VBattle::Players[0][W::Life]});
    };
    openBattle();
    // Maximum life 100: 50 still spars, 49 ends it 0.7 s after it lands.
    BUI::scriptSequeceTime = 0.5f;
    // The queued value is the life left, negated: -50 means 50 of 100, exactly half, which must
    // not end the spar. The -49 after the action is the first value below half.
    VBattle::SetValue(0, W::Life, -50);
    VBattle::SetAttackScript(0, 12, 1);
    VBattle::SetValue(0, W::Life, -49);
    VBattle::Flush();
    // The 49 lands at about 1.3 s, so the end is due at 2.0 s. At 1.9 s nothing may have happened
    // yet, and the 0.2 s below reach 2.1 s.
    tk::advance(1.3 + 0.6);
    EXPECT_TRUE(seen.empty());
    ASSERT_NE(BUI::BattleLayer(), nullptr);
    tk::advance(0.2);
    // Before the write-back: the player's own life is the one from before.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].result, -1);
    EXPECT_TRUE(seen[0].screen);
    EXPECT_EQ(seen[0].nowHP, 200);
    EXPECT_EQ(seen[0].recordLife, 49);
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_FALSE(VBattle::battleCallback);
    EXPECT_EQ(VPlayer::NowHP, 49);
    // A further second shows that no second report follows.
    tk::advance(1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(count("layer_textpanel"), 0);
    EXPECT_EQ(saves(), 0u);
}

TEST_F(EndOfBattle, BothSidesAreWrittenBackWhateverTheEnd) {
    struct Case {
        int magic, force, rowForce;
    };
    // The person's magic and force share one word: magic when it has some.
    const Case cases[] = {{30, 70, 30}, {0, 70, 70}};
    for (const Case& c : cases) {
        host->removeAllChildren();
        // A spar shows neither the victory panel nor the death sequence, so the write-back is seen
        // by itself.
        VBattle::IsChal = 1;
        armRival();
        openBattle();
        // All the values differ, so two fields exchanged in the write-back would show.
        side(0)[W::Life] = 80;
        side(0)[W::WoundCap] = 150;
        side(0)[W::Force] = 12;
        side(0)[W::Magic] = 34;
        side(1)[W::Life] = 90;
        side(1)[W::WoundCap] = 95;
        side(1)[W::Magic] = c.magic;
        side(1)[W::Force] = c.force;
        BUI::EndBattle();
        EXPECT_EQ(VPlayer::NowHP, 80);
        EXPECT_EQ(VPlayer::ValueHP, 150);
        EXPECT_EQ(VPlayer::NowFP, 12);
        EXPECT_EQ(VPlayer::NowMP, 34);
        const Row& row = VNPCData::NPCMapProperty[kPerson];
        EXPECT_EQ(row[Row::Life], 90);
        EXPECT_EQ(row[Row::WoundCap], 95);
        // With magic 30 and force 70 the word becomes 30; with magic 0 it becomes 70.
        EXPECT_EQ(row[Row::Force], c.rowForce);
    }
}

TEST_F(EndOfBattle, WornGoodsTheRecordNoLongerHoldsAreDropped) {
    VPlayer::Goods[0] = {kSword, 1, 1};
    VPlayer::Goods[1] = {kBun, 0, 1};
    // The sword is marked as in use both in its slot and here, while the record below names the
    // bun.
    VPlayer::UsedGoods[VPlayer::WeaponSlot] = kSword;
    VBattle::IsChal = 1;
    openBattle();
    side(0)[W::Weapon] = kBun;  // the record names other goods than the player wields
    BUI::EndBattle();
    // The goods taken from the inventory are those the record names, the bun; the sword stays in
    // its slot.
    EXPECT_EQ(VPlayer::HavaGoods(kBun, 1), -1);
    EXPECT_EQ(VPlayer::Goods[0].goods, kSword);
}

class Rewards : public EndOfBattle {
  protected:
    // Gives a reference into the shared story words, so tests both read and set them through it.
    static int& ram(int word) { return VCore::RamStory[word]; }
    // The result is nullopt when no notice is shown, which tells no reward from an empty text.
    std::optional<std::string> notice() { return tk::textOf(tk::find(host.get(), kInfoText)); }
    void winAgainst(int person) {
        VBattle::RivalNPC = person;
        endWith(100, 0);
        // The rewards are given when the panel closes, so a win without this tap would leave them
        // out.
        tapPanelAway();
    }
};

TEST_F(Rewards, TheBountyPaysMoreForAnOverdueVillain) {
    struct Case {
        // The three errand rewards add up to S, here 10 + 0 + 20 = 30.
        int age, exp, potential, visit, fetch, kill;
        std::vector<int> dice;
        int expGain, potentialGain;
    };
    // k counts the seconds past 900, at most 256, divided by 8. The experience gains k x S and the
    // potential a third of that: at 1300 s these are 960 and 320. In the last case the first die,
    // 7, goes to the experience and the second, 9, to the potential.
    const Case cases[] = {
        // k = min(400, 256) / 8 = 32, S = 30: 2000 + 960 and 1000 + 960 / 3.
        {1300, 2000, 1000, 10, 0, 20, {}, 2960, 1320},
        // Under 900 s the words as they stand, with no floor.
        {895, 300, 100, 10, 0, 20, {}, 300, 100},
        // At 900 s k = 0, and low sums get the floors 500 + r and 250 + r.
        {900, 300, 100, 10, 0, 20, {7, 9}, 507, 259},
    };
    for (const Case& c : cases) {
        host->removeAllChildren();
        // Starting from 1 and 2 shows that the reward is added to what the player has and does not
        // replace it.
        VPlayer::Exp = 1;
        VPlayer::SkillPoint = 2;
        // Each win clears this word, so every case has to set it again.
        ram(RamWord::BountyActive) = 1;
        ram(RamWord::BountyAge) = c.age;
        ram(RamWord::BountyExp) = c.exp;
        ram(RamWord::BountyPotential) = c.potential;
        ErrandRecord::Visit().Reward() = c.visit;
        ErrandRecord::Fetch().Reward() = c.fetch;
        ErrandRecord::Kill().Reward() = c.kill;
        ScriptedDice dice;
        dice.Push(c.dice);
        winAgainst(179);
        EXPECT_EQ(VPlayer::Exp, 1 + c.expGain) << c.age;
        EXPECT_EQ(VPlayer::SkillPoint, 2 + c.potentialGain) << c.age;
        EXPECT_EQ(ram(RamWord::BountyActive), 0);
        EXPECT_EQ(notice(), "你被奖励了：\n" + std::to_string(c.expGain) + " 点实战经验\n" +
                                std::to_string(c.potentialGain) + " 点潜能\n ");
    }
}

TEST_F(Rewards, AForgedRecordCannotWrapTheBounty) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Only 10 points are left below the largest int, so the sum has to be held there as well as
    // the reward itself.
    VPlayer::Exp = kMost - 10;
    VPlayer::SkillPoint = 2;
    ram(RamWord::BountyActive) = 1;
    ram(RamWord::BountyAge) = 1300;
    ram(RamWord::BountyExp) = 2000;
    ram(RamWord::BountyPotential) = 1000;
    // 32 times three huge rewards overflows an int many times over.
    ErrandRecord::Visit().Reward() = kMost;
    ErrandRecord::Fetch().Reward() = kMost;
    ErrandRecord::Kill().Reward() = kMost;
    winAgainst(179);
    EXPECT_EQ(VPlayer::Exp, kMost);
    EXPECT_EQ(VPlayer::SkillPoint, kMost);
    // The notice tells the reward after it was held at the largest int, not the 10 points that
    // still fitted.
    EXPECT_EQ(notice(), "你被奖励了：\n" + std::to_string(kMost) + " 点实战经验\n" + std::to_string(kMost) +
                            " 点潜能\n ");
}

TEST_F(Rewards, EachVillainCellGetsItsOwnTileBack) {
    // Two maps whose last cells show different tiles.
    constexpr int kFirst = 1;
    // The tiles have to differ, or the test could not tell which map's tile was put back. The
    // search has no upper bound and relies on such a map existing.
    int second = 2;
    while (MapFactory::mapTile[second][MapFactory::getMapLength(second) - 1] ==
           MapFactory::mapTile[kFirst][MapFactory::getMapLength(kFirst) - 1])
        ++second;
    const int firstEnd = MapFactory::getMapLength(kFirst) - 1;
    const int secondEnd = MapFactory::getMapLength(second) - 1;
    const int firstTile = MapFactory::mapTile[kFirst][firstEnd];
    const int secondTile = MapFactory::mapTile[second][secondEnd];
    // Placing the villain puts tile 230 and person 179 on the map's last cell and keeps the old
    // tile in a story word.
    VillainCell::Place(kFirst);
    EXPECT_EQ(ram(RamWord::BountyMapCode), firstTile);
    EXPECT_EQ(MapFactory::mapTile[kFirst][firstEnd], 230);
    EXPECT_EQ(MapFactory::mapObject[kFirst][firstEnd], 179);
    // An overdue villain is replaced by one on another map.
    VillainCell::Place(second);
    EXPECT_EQ(ram(RamWord::BountyMapCode), secondTile);

    // The older villain, beaten where he still stands.
    MapScene::CurrentMapID = kFirst;
    winAgainst(179);
    EXPECT_EQ(MapFactory::mapTile[kFirst][firstEnd], firstTile);
    // 255 marks a cell with nobody on it.
    EXPECT_EQ(MapFactory::mapObject[kFirst][firstEnd], 255);
    // The other villain stays in place until he is beaten himself.
    EXPECT_EQ(MapFactory::mapTile[second][secondEnd], 230);

    host->removeAllChildren();
    MapScene::CurrentMapID = second;
    winAgainst(179);
    EXPECT_EQ(MapFactory::mapTile[second][secondEnd], secondTile);
    EXPECT_EQ(MapFactory::mapObject[second][secondEnd], 255);
}

TEST_F(Rewards, AltarMastersRewardWithOrWithoutTheirMap) {
    struct Case {
        int person;
        bool carriesMap;
        int altarMap;
        int expGain, forceGain, moneyGain, levelGain, hall;
        const char* text;
    };
    // A master whose map the player carries rewards just as one without it does, but one map is
    // used up. In these cases the hall number is the map's goods number less 78: 81 gives 3, 86
    // gives 8 and 80 gives 2.
    const Case cases[] = {
        {150, false, 81, 0, 150, 0, 0, 3, "获得了：\n150点内力修为\n"},
        {149, true, 86, 0, 200, 0, 3, 8, "获得了：\n武功等级上升3级\n200点内力修为\n"},
        {155, true, 80, 50000, 0, 50000, 0, 2, "获得了：\n50000点经验\n50000金钱"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        host->removeAllChildren();
        VPlayer::Exp = VPlayer::Money = 0;
        VPlayer::MaxFP = 100;
        VCore::SaveStory[SaveWord::HallQuest] = 0;
        // Two maps are carried, so using one leaves a count of 1 to check.
        VPlayer::Goods[1] = c.carriesMap ? GoodsSlot{c.altarMap, 0, 2} : GoodsSlot::Empty();
        // One learned skill at level 5 and, after it, an empty slot: the rise in level must pass
        // over the empty one.
        VPlayer::Skills[0] = {12, 5, 0, 0, 0};
        // Without goods and money of his own the person leaves no loot, so the gains checked below
        // come from the reward alone.
        std::fill(std::begin(VNPCData::NPCGoods[c.person]), std::end(VNPCData::NPCGoods[c.person]), 0);
        VNPCData::NPCMapProperty[c.person][Row::Money] = 0;
        winAgainst(c.person);
        EXPECT_EQ(VPlayer::Exp, c.expGain);
        EXPECT_EQ(VPlayer::MaxFP, 100 + c.forceGain);
        EXPECT_EQ(VPlayer::Money, c.moneyGain);
        EXPECT_EQ(VPlayer::Skills[0].level, 5 + c.levelGain);
        EXPECT_EQ(VPlayer::Skills[1].skill, 255) << "an empty slot stays empty";
        EXPECT_EQ(VCore::SaveStory[SaveWord::HallQuest], c.hall);
        if (c.carriesMap) {
            EXPECT_EQ(VPlayer::Goods[1].count, 1);
        }
        EXPECT_EQ(notice(), c.text);
    }
}

TEST_F(Rewards, TheKillErrandsTargetOnlyMarksTheErrandDone) {
    // The object is only a view: its methods return references to the stored words, so it can be
    // const and still be written through, and it shows the mark the win makes.
    const ErrandRecord kill = ErrandRecord::Kill();
    kill.Active() = 1;
    // Person 150 is also an altar master, who above gave 150 inner force and hall 3. As the target
    // of an active errand he gives neither.
    kill.Target() = 150;
    VPlayer::MaxFP = 100;
    std::fill(std::begin(VNPCData::NPCGoods[150]), std::end(VNPCData::NPCGoods[150]), 0);
    winAgainst(150);
    EXPECT_EQ(kill.Done(), 1);
    EXPECT_EQ(VPlayer::MaxFP, 100);
    EXPECT_EQ(VCore::SaveStory[SaveWord::HallQuest], 0);
    EXPECT_EQ(notice(), std::nullopt);
}

TEST_F(EndOfBattle, AStunFromThePersonsOpeningActionCostsThePlayersFirstTurn) {
    // The person moves first; his opening action leaves the player stunned.
    ScriptedDice dice({999});
    begin();
    ASSERT_EQ(VBattle::CurrentPlayer, 0);
    // Set by hand, in the state the person's action would have left, before the player's turn
    // comes up on the timeline.
    VBattle::SetStateValue(0, 4, StateIndex::Actions, 2);
    // Clearing the list makes entry 0 the first thing told after the opening action.
    BUI::Told.clear();
    // Ten seconds let the timeline run on to the player's turn, where the stun is told as kind 1,
    // id 99.
    tk::advance(10);
    ASSERT_FALSE(BUI::Told.empty());
    EXPECT_EQ(BUI::Told[0].kind, 1);
    EXPECT_EQ(BUI::Told[0].id, 99);
}

}  // namespace
