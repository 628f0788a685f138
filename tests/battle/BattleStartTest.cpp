// Starting a battle: the seed, the loading, the first move and the start check.

#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;

constexpr int kPerson = 40;

TEST(BattleClockSeed, MillisecondsWrappedTo32Bits) {
    struct Case {
        std::int64_t seconds, micros;
        int seed;
    };
    // The seed is seconds x 1000 plus micros / 1000 in whole milliseconds: 2500 micros add 2. A
    // wrapped value of 2^31 or more comes out negative.
    const Case cases[] = {
        {1000, 5000, 1000005},
        {4294968, 2500, 706},              // 4294968000 - 2^32 = 704, + 2
        {1893456000, 123456, -624577413},  // 1893456000123 mod 2^32 = 3670389883, as signed
    };
    for (const Case& c : cases) EXPECT_EQ(VBattle::ClockSeed({c.seconds, c.micros}), c.seed) << c.seconds;
}

class BattleStart : public BattleHostTest {
  protected:
    void SetUp() override {
        BattleHostTest::SetUp();
        // A fixed clock makes the seed predictable: 1000 x 1000 + 5000 / 1000 = 1000005, the
        // number the first test seeds its own generator with.
        VBattle::Clock = [] { return VBattle::WallTime{1000, 5000}; };
        // The two lives differ, 200 against 150, so a record loaded from the wrong side shows.
        VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 200;
        NPCPropertyRow& row = VNPCData::NPCMapProperty[kPerson];
        row[NPCPropertyRow::Life] = row[NPCPropertyRow::WoundCap] = row[NPCPropertyRow::MaxLife] = 150;
        VBattle::Direction = 0;
        VBattle::RivalNPC = kPerson;
        VBattle::IsChal = 0;
    }
    void begin() {
        VBattle::BeginBattle([this](int r) { reports.push_back(r); });
    }
    std::vector<int> reports;
};

TEST_F(BattleStart, SeedsLoadsAndLetsTheWinnerOfTheRollMove) {
    // A roll of 0 out of 1000 succeeds, which gives the player the first move.
    ScriptedDice dice({0});
    // Leftovers of an earlier battle: the start has to clear the flag and load the life again over
    // the 5.
    VBattle::ForceEnd = 1;
    side(0)[W::Life] = 5;
    begin();

    // The states match although a roll was made, because a scripted draw leaves the generator
    // where the seed put it.
    Rand48 seeded;
    seeded.Seed(1000005);
    EXPECT_EQ(VBattle::Dice.State(), seeded.State());
    EXPECT_EQ(dice.Draws(), (std::vector<int>{1000}));
    EXPECT_EQ(side(0)[W::Life], 200);
    EXPECT_EQ(side(1)[W::Life], 150);
    EXPECT_EQ(VBattle::ForceEnd, 0);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    EXPECT_EQ(VBattle::IsBattleNow, 1);
    EXPECT_NE(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::sndPos, 0);
    EXPECT_TRUE(VBattle::battleCallback);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleStart, ThePersonMovesFirstWhenTheRollFails) {
    // 999 is the highest roll out of 1000, so it fails and the person acts within begin().
    ScriptedDice dice({999});
    BUI::scriptSequeceTime = 3.0f;
    begin();
    // The person's opening action was told from text time 0, and now the
    // player is to move.
    EXPECT_EQ(VBattle::recvMsg[BattleMsg::Side], 1);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    ASSERT_FALSE(BUI::Told.empty());
    EXPECT_EQ(BUI::Told[0].time, 0.0f);
}

TEST_F(BattleStart, APersonWithoutLifeEndsTheFightAtOnce) {
    ScriptedDice dice;
    VNPCData::NPCMapProperty[kPerson][NPCPropertyRow::Life] = 0;
    begin();
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    // The report waits until the victory panel is closed, so none has come yet.
    EXPECT_TRUE(reports.empty());
}

TEST_F(BattleStart, ASparBelowHalfLifeReportsOnceAtTheStart) {
    ScriptedDice dice;
    VBattle::IsChal = 1;
    VPlayer::NowHP = 99;  // half of 200 is 100
    begin();
    EXPECT_EQ(reports, (std::vector<int>{-1}));
    EXPECT_FALSE(VBattle::battleCallback);
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    // No action, no victory panel, and the life is written back unchanged.
    EXPECT_TRUE(BUI::Told.empty());
    EXPECT_EQ(tk::find(host.get(), "layer_textpanel"), nullptr);
    EXPECT_EQ(VPlayer::NowHP, 99);

    // Exactly half is enough to spar. The one report in the list is still that of the first start.
    VPlayer::NowHP = 100;
    begin();
    EXPECT_EQ(reports, (std::vector<int>{-1}));
    EXPECT_NE(BUI::BattleLayer(), nullptr);
}

TEST_F(BattleStart, AStunnedPlayerLosesTheOpeningTurn) {
    ScriptedDice dice;
    begin();
    // PlayerDo meets the stun: it uses up one of the 2 actions, tells the lost turn as kind 1, id
    // 99, and passes the move to the person.
    VBattle::SetStateValue(0, 4, StateIndex::Actions, 2);
    VBattle::PlayerDo();
    EXPECT_EQ(VBattle::CurrentPlayer, 1);
    ASSERT_EQ(BUI::Told.size(), 1u);
    EXPECT_EQ(BUI::Told[0].kind, 1);
    EXPECT_EQ(BUI::Told[0].id, 99);
    EXPECT_EQ(VBattle::GetStateValue(0, 4, StateIndex::Actions), 1);
}

}  // namespace
