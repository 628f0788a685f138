#include <algorithm>
#include <cstdint>
#include <iterator>

#include "battle/VBattle.h"

namespace {

// Mixed into every int of the triple area by the checksum.
constexpr std::uint32_t kChecksumMask = 0x5A;

void clear(BattleMsg& msg) {
    std::fill(std::begin(msg.word), std::end(msg.word), -1);
}

// Value ints in a record's triple area, held to the area's size.
int tripleInts(const int* record) {
    return std::clamp(record[BattleMsg::Count], 0, BattleMsg::TripleInts);
}

}  // namespace

BattleMsg VBattle::sndMsg = {};
BattleMsg VBattle::recvMsg = {};
int VBattle::sndPos = 0;
int VBattle::recvPos = 0;
int VBattle::ExAttackParam[4] = {};

void VBattle::SetValue(int side, int word, int value) {
    // Life values are kept in order (each is told at its own time); other
    // words keep the place of their first queueing.
    if (side >= 0 && word != BattlePlayer::Life) {
        for (int i = MsgHead; i < MsgHead + sndPos; i += 3) {
            if (sndMsg[i] == side && sndMsg[i + 1] == word) {
                sndMsg[i + 2] = value;
                return;
            }
        }
    }
    if (sndPos + 3 > BattleMsg::TripleInts) return;
    int* t = sndMsg.word + MsgHead + sndPos;
    t[0] = side;
    t[1] = word;
    t[2] = value;
    sndPos += 3;
}

void VBattle::SetAttackScript(int kind, int id, int count) {
    SetValue(~kind, id, count);
}

void VBattle::SetResultScript(int kind, int id, int count) {
    SetValue(~kind, id, count);
}

void VBattle::SetHarmScript(int kind, int id, int count) {
    SetValue(~kind, id, count);
}

int VBattle::SearchSendingValue(int side, int word) {
    for (int i = MsgHead + sndPos - 3; i >= MsgHead; i -= 3) {
        if (sndMsg[i] == side && sndMsg[i + 1] == word) return sndMsg[i + 2];
    }
    return NothingPending;
}

void VBattle::InitSndMsg() {
    clear(sndMsg);
    sndPos = 0;
}

void VBattle::ResetRound() {
    InitSndMsg();
    clear(recvMsg);
    recvPos = 0;
}

void VBattle::FillMsgHeader() {
    sndMsg[BattleMsg::Count] = sndPos;
    sndMsg[BattleMsg::Checksum] = sndPos <= 0 ? 0 : CRCMsg(sndMsg.word);
    sndMsg[BattleMsg::Side] = CurrentPlayer;
}

int VBattle::CRCMsg(const int* record) {
    std::uint32_t sum = 0;
    const int* area = record + MsgHead;
    for (int i = 0; i < tripleInts(record); ++i) sum += static_cast<std::uint32_t>(area[i]) ^ kChecksumMask;
    return static_cast<int>(sum);
}

void VBattle::SetBodyPart(int value) {
    sndMsg[BattleMsg::BodyPart] = value;
}

void VBattle::SetTrickID(int value) {
    sndMsg[BattleMsg::Trick] = value;
}
