// Timed states: starting one, the tick after every action and the life loss.

#include <vector>

#include "BattleTest.h"

namespace {

using W = BattlePlayer;

int actionsLeft(int side, int state) {
    return VBattle::GetStateValue(side, state, StateIndex::Actions);
}

class States : public BattleTest {};

TEST_F(States, AStateOfTenActionsEndsAtTheTenthTickWithItsEndText) {
    EXPECT_TRUE(VBattle::SetState(1, 6, 40, -1, -1, 44, 10));
    EXPECT_TRUE(VBattle::IsStateActive(1, 6));  // counts at once for the blows of this action
    for (int action = 1; action <= 9; ++action) {
        VBattle::Flush();
        EXPECT_TRUE(VBattle::IsStateActive(1, 6)) << action;
        EXPECT_EQ(VBattle::GetBaseProtect(1), 40) << action;
    }
    EXPECT_TRUE(BUI::Told.empty());
    VBattle::Flush();
    EXPECT_FALSE(VBattle::IsStateActive(1, 6));
    EXPECT_EQ(VBattle::GetBaseProtect(1), 0);
    ASSERT_EQ(BUI::Told.size(), 1u);
    EXPECT_EQ(BUI::Told[0].kind, 1);
    EXPECT_EQ(BUI::Told[0].id, 44);
    // The words stay as they were; a new start succeeds.
    EXPECT_EQ(VBattle::GetStateValue(1, 6, StateIndex::Value), 40);
    EXPECT_TRUE(VBattle::SetState(1, 6, 10, -1, -1, -1, 3));
}

TEST_F(States, StartingWritesAndQueuesTheFiveWords) {
    EXPECT_TRUE(VBattle::SetState(0, 2, 20, -1, 7, 5, 25));
    EXPECT_EQ(actionsLeft(0, 2), 19);
    const int first = W::StateWord(2, 0);
    EXPECT_EQ(
        queuedTriples(),
        (std::vector<std::vector<int>>{
            {0, first, 20}, {0, first + 1, -1}, {0, first + 2, 7}, {0, first + 3, 5}, {0, first + 4, 19}}));
    // Still active: refused, nothing changed.
    EXPECT_FALSE(VBattle::SetState(0, 2, 99, 0, 0, 0, 5));
    EXPECT_EQ(VBattle::GetStateValue(0, 2, StateIndex::Value), 20);
    EXPECT_EQ(VBattle::sndPos, 15);
}

TEST_F(States, ZeroActionsWritesTheWordsButStaysInactive) {
    EXPECT_TRUE(VBattle::SetState(1, 0, 15, -1, -1, -1, 0));
    EXPECT_EQ(VBattle::GetStateValue(1, 0, StateIndex::Value), 15);
    EXPECT_FALSE(VBattle::IsStateActive(1, 0));
    EXPECT_EQ(VBattle::GetBaseMingZhong(1), 0);
    EXPECT_TRUE(VBattle::SetState(1, 0, 16, -1, -1, -1, 2));
    // A negative count left behind is taken as run out.
    VBattle::SetStateValue(1, 3, StateIndex::Actions, -4);
    EXPECT_TRUE(VBattle::SetState(1, 3, 1, -1, -1, -1, 2));
}

TEST_F(States, WordsOutsideAStateReadAsZero) {
    VBattle::SetStateValue(0, 1, 5, 77);
    EXPECT_EQ(VBattle::GetStateValue(0, 1, 5), 0);
    EXPECT_EQ(VBattle::GetStateValue(0, 2, 0), 0);  // the word after state 1 was not written
    EXPECT_EQ(VBattle::GetStateValue(0, 8, 0), 0);
}

TEST_F(States, AStunOfFourOnThePersonCostsItTwoTurns) {
    VBattle::CurrentPlayer = 0;
    VBattle::SetState(1, 4, -1, -1, 99, -1, 4);
    std::vector<bool> personStunned;
    for (int action = 0; action < 8; ++action) {
        if (VBattle::CurrentPlayer == 1) personStunned.push_back(VBattle::IsStateActive(1, 4));
        VBattle::Flush();
    }
    EXPECT_EQ(personStunned, (std::vector<bool>{true, true, false, false}));
}

TEST_F(States, TicksRunStateByStateThenSideBySide) {
    VBattle::SetState(1, 0, 1, -1, -1, 10, 1);
    VBattle::SetState(0, 0, 1, -1, -1, 11, 1);
    VBattle::SetState(0, 3, 1, -1, -1, 12, 1);
    VBattle::CurrentPlayer = 1;
    VBattle::FillMsgHeader();
    VBattle::recvMsg = VBattle::sndMsg;
    VBattle::ExcMsgs();
    std::vector<int> ids;
    for (const BUI::ToldText& t : BUI::Told) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<int>{11, 10, 12}));
    EXPECT_EQ(VBattle::CurrentPlayer, 1);  // put back after the tick
}

class LifeLoss : public BattleHostTest {};

TEST_F(LifeLoss, ThirtyATickUntilLifeIsGoneAndTheBattleEnds) {
    openBattle();
    ASSERT_TRUE(VBattle::SetState(1, 7, 30, -1, 96, -1, 12));
    // Four actions told one after another: text 96 (0.8 s) and the blank (0.6 s)
    // each, so the losses land at 0.8, 2.2, 3.6 and 5.0 s.
    for (int action = 0; action < 4; ++action) VBattle::Flush();
    EXPECT_EQ(actionsLeft(1, 7), 8);
    EXPECT_EQ(BUI::Told.size(), 4u);
    EXPECT_EQ(side(1)[W::Life], 100);

    const double times[] = {0.82, 2.22, 3.62, 5.02};
    const int lives[] = {70, 40, 10, 0};
    double now = 0;
    for (int i = 0; i < 4; ++i) {
        tk::advance(times[i] - now);
        now = times[i];
        EXPECT_EQ(side(1)[W::Life], lives[i]) << i;
        EXPECT_NE(BUI::BattleLayer(), nullptr) << i;
    }
    tk::advance(0.66);  // 5.68 s
    EXPECT_NE(BUI::BattleLayer(), nullptr);
    tk::advance(0.04);
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
}

}  // namespace
