// The action record: queueing, the header and its playback.

#include <vector>

#include "BattleTest.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;
using Triples = std::vector<std::vector<int>>;

// Reduces the texts shown to {kind, id} pairs, which compare directly with a nested list.
std::vector<std::vector<int>> told() {
    std::vector<std::vector<int>> out;
    for (const BUI::ToldText& t : BUI::Told) out.push_back({t.kind, t.id});
    return out;
}

class ActionRecord : public BattleTest {};

TEST_F(ActionRecord, ARepeatedWordReplacesButLifeAndTextsAppend) {
    VBattle::SetValue(1, 2, 50);
    VBattle::SetValue(0, 2, 7);
    // Word 2 of side 1 is already queued as 50, so 40 takes over that triple and keeps its first
    // place in the order.
    VBattle::SetValue(1, 2, 40);
    VBattle::SetValue(1, 1, -90);
    VBattle::SetValue(1, 1, -80);
    VBattle::SetAttackScript(0, 12, 1);
    VBattle::SetResultScript(0, 12, 1);
    VBattle::SetHarmScript(2, 5, 1);
    // A text's triple starts with minus (kind + 1), which keeps it apart from sides 0 and 1: kind
    // 0 gives -1 and kind 2 gives -3. Attack and result texts of the same kind therefore queue
    // identical triples.
    EXPECT_EQ(
        queuedTriples(),
        (Triples{{1, 2, 40}, {0, 2, 7}, {1, 1, -90}, {1, 1, -80}, {-1, 12, 1}, {-1, 12, 1}, {-3, 5, 1}}));
    // Of several life triples the search gives the latest, here -80 and not -90.
    EXPECT_EQ(VBattle::SearchSendingValue(1, 1), -80);
    EXPECT_EQ(VBattle::SearchSendingValue(1, 2), 40);
    // The marker lies far below the values queued here, so a missing word is not mistaken for a
    // queued 0 or a loss of life.
    EXPECT_EQ(VBattle::SearchSendingValue(0, 1), VBattle::NothingPending);
    EXPECT_EQ(VBattle::NothingPending, -1000000);
}

TEST_F(ActionRecord, TheSeventyFifthTripleIsDropped) {
    for (int i = 1; i <= 75; ++i) VBattle::SetValue(0, 1, -i);
    // Life triples append, so each call takes three ints: 74 x 3 = 222. The 75th leaves the
    // position alone, and the last value found stays -74.
    EXPECT_EQ(VBattle::sndPos, 222);
    EXPECT_EQ(VBattle::SearchSendingValue(0, 1), -74);
    // A replacement still finds its place in a full record.
    VBattle::ResetRound();
    for (int i = 0; i < 74; ++i) VBattle::SetValue(0, 1, -i);
    // Word 5 has no triple yet and would need a 75th place, so it is not queued.
    VBattle::SetValue(0, 5, 1);
    EXPECT_EQ(VBattle::SearchSendingValue(0, 5), VBattle::NothingPending);
}

TEST_F(ActionRecord, HeaderOfAnEmptyAndOfAFilledRecord) {
    VBattle::CurrentPlayer = 1;
    // The header holds the length in int 0, the checksum in int 1 and the player to move in int 2.
    VBattle::FillMsgHeader();
    EXPECT_EQ(VBattle::sndMsg[0], 0);
    EXPECT_EQ(VBattle::sndMsg[1], 0);
    EXPECT_EQ(VBattle::sndMsg[2], 1);
    EXPECT_EQ(VBattle::CRCMsg(VBattle::sndMsg.word), 0);

    VBattle::SetValue(1, 2, 40);
    VBattle::FillMsgHeader();
    // The length counts ints, not triples, so one triple gives 3.
    EXPECT_EQ(VBattle::sndMsg[0], 3);
    EXPECT_EQ(VBattle::sndMsg[1], VBattle::CRCMsg(VBattle::sndMsg.word));
    // Each int counts, so changing one changes the sum.
    const int sum = VBattle::sndMsg[1];
    // The triples start at MsgHead, so this is the value of the first one, changed from 40 to 41.
    // The header is not filled again, which leaves the saved sum to compare with.
    VBattle::sndMsg[VBattle::MsgHead + 2] = 41;
    EXPECT_NE(VBattle::CRCMsg(VBattle::sndMsg.word), sum);
}

TEST_F(ActionRecord, FlushPlaysBackAndHandsTheTurnOver) {
    // Written straight into the record and not queued, to show below that the screen's weapons
    // also take in words without a triple.
    side(0)[W::Weapon] = 17;
    VBattle::CurrentPlayer = 0;
    // Values other than the resting ones, so that the reset to {0, 0, 0, -1} shows.
    VBattle::ExAttackParam[0] = 5;
    VBattle::ExAttackParam[3] = 11;
    VBattle::SetValue(1, W::Weapon, 12);
    VBattle::SetValue(1, W::Life, 60);  // positive: applied at once
    VBattle::SetValue(0, W::PullPower, 9);

    VBattle::Flush();

    EXPECT_EQ(side(1)[W::Weapon], 12);
    EXPECT_EQ(side(1)[W::Life], 60);
    EXPECT_EQ(side(0)[W::PullPower], 9);
    // The played record still names player 0, who made it, although the turn has passed to player
    // 1 by now.
    EXPECT_EQ(VBattle::recvMsg[2], 0);
    EXPECT_EQ(VBattle::recvMsg[0], 9);
    EXPECT_EQ(VBattle::sndPos, 0);
    // After a flush the length is -1, unlike the 0 that a filled header gives for an empty record.
    EXPECT_EQ(VBattle::sndMsg[0], -1);
    EXPECT_EQ(VBattle::CurrentPlayer, 1);
    EXPECT_EQ(std::vector<int>(std::begin(VBattle::ExAttackParam), std::end(VBattle::ExAttackParam)),
              (std::vector<int>{0, 0, 0, -1}));
    EXPECT_EQ(BUI::Weapon[0], 17);
    EXPECT_EQ(BUI::Weapon[1], 12);
}

TEST_F(ActionRecord, ARecordWhoseChecksumDiffersIsIgnored) {
    VBattle::SetValue(1, W::Strength, 70);
    // The record is filled and copied by hand because Flush would fill in a matching checksum
    // itself.
    VBattle::FillMsgHeader();
    VBattle::recvMsg = VBattle::sndMsg;
    VBattle::recvMsg[1] += 1;
    // A count of 5 is set so that a tick would show; the refused record must leave it as it is.
    VBattle::SetStateValue(0, 2, StateIndex::Actions, 5);
    VBattle::ExcMsgs();
    EXPECT_EQ(side(1)[W::Strength], 0);
    EXPECT_EQ(VBattle::GetStateValue(0, 2, StateIndex::Actions), 5);  // no tick either
}

TEST_F(ActionRecord, TextCallsShowUpToFiveTexts) {
    // Each pair is the count asked for and the number of texts shown. Counts from 0 to 5 are taken
    // as they are, while 7 and -2 fall back to one text.
    const int cases[][2] = {{0, 0}, {5, 5}, {7, 1}, {-2, 1}, {1, 1}};
    for (const auto& c : cases) {
        BUI::Told.clear();
        VBattle::SetAttackScript(1, 30, c[0]);
        VBattle::Flush();
        EXPECT_EQ(static_cast<int>(BUI::Told.size()), c[1]) << c[0];
        // The texts have consecutive ids, so a count of 5 from id 30 shows 30 to 34.
        for (int i = 0; i < c[1]; ++i) EXPECT_EQ(told()[i], (std::vector<int>{1, 30 + i})) << c[0];
    }
    BUI::Told.clear();
    // A negative id shows nothing even with a count of 1, and neither does a negative kind in the
    // direct call below.
    VBattle::SetAttackScript(0, -1, 1);
    VBattle::excScript(-1, 4, 1);
    VBattle::Flush();
    EXPECT_TRUE(BUI::Told.empty());
}

TEST_F(ActionRecord, TextsAndValuesPlayInTheOrderQueued) {
    VBattle::SetAttackScript(0, 12, 1);
    // The id 5 + 256 * 40 = 10245 must reach the screen as one int, without being split.
    VBattle::SetHarmScript(2, 5 + 256 * 40, 1);
    // The header's own calls, which no rule fills, come before and after the triples.
    const int calls[] = {1, 50, 1, 0, 60, 1, 3, 0, 1};
    // Fills ints 4 to 12 with three calls of kind, id and count. The first, {1, 50}, plays before
    // the triples, the other two after them.
    std::copy(std::begin(calls), std::end(calls), VBattle::sndMsg.word + 4);
    VBattle::Flush();
    EXPECT_EQ(told(), (std::vector<std::vector<int>>{{1, 50}, {0, 12}, {2, 5 + 256 * 40}, {0, 60}, {3, 0}}));
}

class WornGoods : public ActionRecord {
  protected:
    // The goods must be in the bag before they are worn, and worn before the battle record is
    // loaded from them. Item 42 stays unworn, as the one that must survive.
    void SetUp() override {
        ActionRecord::SetUp();
        VPlayer::Goods[2] = {17, 0, 1};
        VPlayer::Goods[5] = {44, 0, 1};
        VPlayer::Goods[6] = {42, 0, 1};
        VPlayer::TakeUpWeapon(2);
        VPlayer::TakeUpEquip(3, 5);
        VBattle::LoadPlayerForBattle();
    }
};

TEST_F(WornGoods, DestroyingThePlayersWeaponTakesItOffAndDropsIt) {
    ASSERT_EQ(side(0)[W::Weapon], 17);
    VBattle::SetValue(0, W::Weapon, VBattle::DestroyGoods);
    VBattle::SetValue(0, W::FirstGoods + 3, VBattle::DestroyGoods);
    VBattle::Flush();
    // The destroy marker is not stored as a goods number: the word ends at 0, and both the worn
    // slot and the bag entry are emptied.
    EXPECT_EQ(side(0)[W::Weapon], 0);
    EXPECT_EQ(side(0)[W::FirstGoods + 3], 0);
    EXPECT_EQ(VPlayer::UsedGoods[VPlayer::WeaponSlot], 0);
    EXPECT_EQ(VPlayer::UsedGoods[3], 0);
    EXPECT_EQ(VPlayer::Goods[2].goods, 0);
    EXPECT_EQ(VPlayer::Goods[5].goods, 0);
    EXPECT_EQ(VPlayer::Goods[6].goods, 42);
}

TEST_F(WornGoods, DestroyingAPersonsItemOnlyClearsItsWord) {
    // The same goods number as the player's weapon, so the test shows that the side decides whose
    // goods are lost.
    side(1)[W::Weapon] = 17;
    VBattle::SetValue(1, W::Weapon, VBattle::DestroyGoods);
    VBattle::Flush();
    EXPECT_EQ(side(1)[W::Weapon], 0);
    EXPECT_EQ(VPlayer::UsedGoods[VPlayer::WeaponSlot], 17);
    EXPECT_EQ(VPlayer::Goods[2].goods, 17);
}

TEST_F(WornGoods, ChangedWornGoodsReachARunningBattle) {
    VPlayer::PutDownWeapon();
    VBattle::UpdateUsedGoods();
    // Outside a battle the update returns without touching the record, so 17 stays although the
    // weapon has been put down.
    EXPECT_EQ(side(0)[W::Weapon], 17);  // no battle
    EXPECT_TRUE(queuedTriples().empty());

    VBattle::IsBattleNow = 1;
    VBattle::UpdateUsedGoods();
    EXPECT_EQ(side(0)[W::Weapon], 0);
    VPlayer::TakeUpEquip(2, 6);
    VBattle::UpdateUsedGoods();
    EXPECT_EQ(side(0)[W::FirstGoods + 2], 42);
    // The changes are in the record without a flush and are queued as well. Item 44, still worn in
    // place 3, did not change and gets no triple.
    EXPECT_EQ(queuedTriples(), (Triples{{0, W::Weapon, 0}, {0, W::FirstGoods + 2, 42}}));
}

}  // namespace
