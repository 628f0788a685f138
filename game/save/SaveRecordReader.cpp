/*
 * Turns a record text into player state in two phases: load runs its checks on a parsed copy, and
 * only then does store write the globals. The order of the checks decides the outcome. A wrong
 * sum, a name starting with zero or too high an attribute total ends the game before the range
 * check can answer Unreadable.
 */
#include "save/SaveRecordReader.h"

#include <cstdint>

#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "save/RecordMembers.h"
#include "save/RecordName.h"
#include "save/RecordRanges.h"
#include "save/SaveRecordText.h"
#include "save/WornGoods.h"

namespace {

// Limit for four attributes together: 40 each makes 160 and still passes, 161 does not.
constexpr std::int64_t kMaxAttributeTotal = 160;

// A record that was tampered with closes the game, as a hand-edited save should.
RecordLoad endGame(bool forgetPlayer) {
    // True for a wrong sum or an empty name; the attribute check passes false and leaves Name and
    // Roleno as they are.
    if (forgetPlayer) {
        VPlayer::Name.clear();
        VPlayer::Roleno = -1;
    }
    V::ExitGame();
    return RecordLoad::GameEnded;
}

std::int64_t attributeTotal(const SaveRecord& r) {
    // Widening the first term makes the whole addition 64-bit, so huge values cannot wrap round to
    // a small total.
    return std::int64_t{r[RecordPos::pBILI]} + r[RecordPos::pMINJIE] + r[RecordPos::pGENGU] +
           r[RecordPos::pWUXING];
}

void storeSkills(const SaveRecord& r) {
    for (int s = 0; s < VPlayer::SkillSlots; ++s) {
        const std::int32_t* in = &r[RecordPos::Skills + 5 * s];
        VPlayer::Skills[s] = SkillSlot{in[0], in[1], in[2], in[3], in[4]};
    }
}

void storeGoods(const SaveRecord& r) {
    for (int g = 0; g < VPlayer::GoodsSlots; ++g) {
        const std::int32_t* in = &r[RecordPos::Goods + 3 * g];
        VPlayer::Goods[g] = GoodsSlot{in[0], in[1], in[2]};
    }
    // Has to follow the loop, because it reads the worn flags of the slots just filled.
    RebuildUsedGoods();
}

void store(const SaveRecord& r) {
    VPlayer::Name = ReadRecordName(r);
    for (int i = 0; i < RecordPos::MemberCount; ++i) *RecordMembers[i] = r[RecordPos::Members + i];
    for (int k = 0; k < 8; ++k) VPlayer::UsedSkills[k] = r[RecordPos::UsedSkills + k];
    storeSkills(r);
    for (int w = 0; w < VCore::StoryWords; ++w) VCore::SaveStory[w] = r[RecordPos::SaveStory + w];
    storeGoods(r);
    // Computed last, so that GetMaxHP works on the loaded state.
    VPlayer::MaxHP = VPlayer::GetMaxHP();
}

RecordLoad load(const std::string& text) {
    const auto record = ParseSaveRecord(text);
    if (!record) return RecordLoad::Unreadable;
    if (RecordSum(*record) != (*record)[RecordPos::Sum]) return endGame(true);
    if ((*record)[RecordPos::Name] == 0) return endGame(true);
    if (attributeTotal(*record) > kMaxAttributeTotal) return endGame(false);
    if (!IsRecordInRange(*record)) return RecordLoad::Unreadable;
    store(*record);
    return RecordLoad::Applied;
}

}  // namespace

RecordLoad LoadSaveRecord(const std::string& text) {
    try {
        return load(text);
    } catch (...) {
        // Whatever goes wrong reading a save, the player keeps the title scene.
        return RecordLoad::Unreadable;
    }
}
