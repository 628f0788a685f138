/*
 * Keeps the timed states of both sides as small groups of words inside the battle records.
 * SetState starts one, the getters read it while its action count runs, and TickStates lowers the
 * counts of both sides after each played round. The state numbered kLifeLoss also takes life at
 * every tick, through a scheduled callback that ends in a round check.
 */
#include <algorithm>

#include "battle/BUI.h"
#include "battle/VBattle.h"

namespace {

constexpr int kMaxActions = 19;
constexpr int kLifeLoss = 7;

bool isStateIndex(int index) {
    return index >= 0 && index < BattlePlayer::StateWords;
}

bool isState(int side, int state) {
    return (side == 0 || side == 1) && state >= 0 && state < BattlePlayer::States;
}

}  // namespace

int VBattle::GetStateValue(int side, int state, int index) {
    // A bad side, state or index reads as 0, which IsStateActive takes as not running.
    if (!isState(side, state) || !isStateIndex(index)) return 0;
    return Players[side][BattlePlayer::StateWord(state, index)];
}

void VBattle::SetStateValue(int side, int state, int index, int value) {
    if (!isState(side, state) || !isStateIndex(index)) return;
    Players[side][BattlePlayer::StateWord(state, index)] = value;
}

bool VBattle::IsStateActive(int side, int state) {
    const int left = GetStateValue(side, state, StateIndex::Actions);
    return left >= 1 && left <= kMaxActions;
}

int VBattle::ActiveStateValue(int side, int state) {
    return IsStateActive(side, state) ? GetStateValue(side, state, StateIndex::Value) : 0;
}

bool VBattle::SetState(int side, int state, int value, int value2, int text, int endText, int actions) {
    if (!isState(side, state)) return false;
    // A negative count is treated as free. Any other count but 0 refuses the new state, so a
    // running one is neither renewed nor replaced.
    if (GetStateValue(side, state, StateIndex::Actions) < 0)
        SetStateValue(side, state, StateIndex::Actions, 0);
    if (GetStateValue(side, state, StateIndex::Actions) != 0) return false;
    // Listed in the order of the state's word indexes, as the loop stores them by position.
    const int words[BattlePlayer::StateWords] = {value, value2, text, endText,
                                                 std::min(actions, kMaxActions)};
    for (int i = 0; i < BattlePlayer::StateWords; ++i) {
        // Written now so that the rest of the action already sees it. The tick that ends the same
        // action counts as well: a state set for 3 actions has 2 left after Flush.
        SetStateValue(side, state, i, words[i]);
        // Queued too, so the playback writes the same again.
        SetValue(side, BattlePlayer::StateWord(state, i), words[i]);
    }
    return true;
}

void VBattle::TickStates() {
    const int acting = CurrentPlayer;
    for (int state = 0; state < BattlePlayer::States; ++state) {
        for (int side = 0; side < 2; ++side) {
            // Texts told at a tick speak for the side that holds the state.
            CurrentPlayer = side;
            if (!IsStateActive(side, state)) continue;
            // Read before the count drops: at 1 the end text is told and the state stops at 0.
            const int left = GetStateValue(side, state, StateIndex::Actions);
            const int endText = GetStateValue(side, state, StateIndex::EndText);
            if (state == kLifeLoss) TickLifeLoss(side);
            if (left == 1 && endText >= 0) excScript(1, endText, 1);
            SetStateValue(side, state, StateIndex::Actions, left - 1);
        }
    }
    // Flush works out the next side from CurrentPlayer, so the acting side has to be put back.
    CurrentPlayer = acting;
}

void VBattle::TickLifeLoss(int side) {
    const int text = GetStateValue(side, kLifeLoss, StateIndex::Text);
    const int value = GetStateValue(side, kLifeLoss, StateIndex::Value);
    if (text >= 0) excScript(1, text, 1);
    ScheduleAtTextTime([side, value] { onStateHarmShown(side, value); });
    BUI::hit = side;
    BUI::DrawBaseScreen(true);
}

void VBattle::onStateHarmShown(int side, int value) {
    int& life = Players[side][BattlePlayer::Life];
    // Taken from the life as it stands when the text shows, unlike onHarmShown, which writes a
    // finished amount. Life 12 with a loss of 20 ends at 0.
    life = std::max(life - value, 0);
    BUI::DrawBaseScreen(false);
    ScheduleCheckRound();
}
