/*
 * Plays a queued round into the two battle records. Flush seals sndMsg, copies it to recvMsg and
 * lets ExcMsgs walk the copy: one header call, the triples, two more header calls, then the state
 * tick. Most writes land at once, but harm waits in a scheduled callback that also arranges the
 * check for the battle's end. After the playback Flush empties the queue and passes the turn.
 */
#include <algorithm>
#include <string>

#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "world/MapScene.h"

namespace {

using W = BattlePlayer;

constexpr float kCheckRoundDelay = 0.7f;
constexpr int kMaxTextCount = 5;

// A Life or Force value at or below zero is the negated amount that remains: -30 is written as 30
// when its text shows, while 30 is written at once. Zero is delayed too.
bool isDelayed(int word, int value) {
    return (word == W::Life || word == W::Force) && value <= 0;
}

void runCall(const BattleMsg& msg, int first) {
    VBattle::excScript(msg[first], msg[first + 1], msg[first + 2]);
}

}  // namespace

void VBattle::Flush() {
    // Count and checksum must be in place before the copy, since ExcMsgs drops a message whose
    // checksum differs.
    FillMsgHeader();
    recvMsg = sndMsg;
    recvPos = sndPos;
    ExcMsgs();
    InitSndMsg();
    std::fill(std::begin(ExAttackParam), std::end(ExAttackParam), 0);
    ExAttackParam[3] = -1;
    BUI::Weapon[0] = Players[0][W::Weapon];
    BUI::Weapon[1] = Players[1][W::Weapon];
    // The turn passes only after ExcMsgs, because the header and TickStates read CurrentPlayer as
    // the side that acted.
    CurrentPlayer = 1 - CurrentPlayer;
    // A blank entry closes the action on the timeline.
    BUI::ShowBottomDialog(" ", 600);
}

void VBattle::ExcMsgs() {
    // An empty round passes, as both sums are 0, and still ticks the states.
    if (CRCMsg(recvMsg.word) != recvMsg[BattleMsg::Checksum]) return;
    runCall(recvMsg, BattleMsg::CallBefore);
    const int ints = std::clamp(recvMsg[BattleMsg::Count], 0, BattleMsg::TripleInts);
    // Stops before an incomplete triple: a count of 7 plays two triples.
    for (int i = MsgHead; i + 2 < MsgHead + ints; i += 3)
        PlayTriple(recvMsg[i], recvMsg[i + 1], recvMsg[i + 2]);
    runCall(recvMsg, BattleMsg::CallAfter1);
    runCall(recvMsg, BattleMsg::CallAfter2);
    TickStates();
    BUI::DrawBaseScreen(true);
}

void VBattle::PlayTriple(int side, int word, int value) {
    // A negative side is the complement of a script kind, so -2 tells a text of kind 1.
    if (side < 0) {
        excScript(~side, word, value);
        return;
    }
    // Only the two sides and their own words can be written.
    if (side > 1 || !W::IsWord(word)) return;
    if (isDelayed(word, value)) {
        ScheduleAtTextTime([side, word, value] { onHarmShown(side, word, value); });
        if (word == W::Life) {
            BUI::hit = side;
            BUI::DrawBaseScreen(true);
        }
    } else if (value == DestroyGoods && W::IsGoodsWord(word)) {
        DestroyWornGoods(side, word);
    } else {
        Players[side][word] = value;
    }
}

void VBattle::DestroyWornGoods(int side, int word) {
    if (side == Direction) {
        // Read before the piece is taken off, since the number is needed to find it in the bag.
        const int goods = Players[side][word];
        if (word == W::Weapon) {
            VPlayer::PutDownWeapon();
        } else {
            VPlayer::PutDownEquip(word - W::FirstGoods);
        }
        const int slot = VPlayer::HavaGoods(goods, 1);
        if (slot >= 0) VPlayer::DropGoods(slot);
    }
    // A person's goods are cleared from its row when the battle ends.
    Players[side][word] = 0;
}

void VBattle::excScript(int kind, int id, int count) {
    // A cleared message holds -1 in its header, so calls that were not set stay silent.
    if (kind == -1 || id == -1) return;
    // A count of 7 becomes 1, while 0 stays and tells nothing.
    if (count < 0 || count > kMaxTextCount) count = 1;
    for (int i = 0; i < count; ++i) BUI::DrawScript(kind, id + i);
}

void VBattle::onHarmShown(int side, int word, int value) {
    Players[side][word] = std::max(-value, 0);
    BUI::DrawBaseScreen(false);
    ScheduleCheckRound();
}

void VBattle::onCheckRound() {
    if (CheckBattleResult() != 1) BUI::EndBattle();
}

void VBattle::ScheduleAtTextTime(std::function<void()> fn) {
    // Nothing is told once the battle has closed.
    if (!bui::BattleUnderWay()) return;
    BUI::BattleLayer()->scheduleOnce([fn = std::move(fn)](float) { fn(); }, BUI::scriptSequeceTime,
                                     bui::TextTimeKey("harm"));
}

void VBattle::ScheduleCheckRound() {
    if (!MapScene::Instance) return;
    MapScene::Instance->scheduleOnce([](float) { onCheckRound(); }, kCheckRoundDelay,
                                     bui::TextTimeKey("checkround"));
}
