/*
 * Copies the live game state into a fresh record, in an order that matters. The save mark and
 * MaxHP are refreshed before anything is copied, the looks roll follows the members, and the sum
 * is taken once positions 1 to 249 are final.
 */
#include "save/SaveRecordWriter.h"

#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "save/LooksRoll.h"
#include "save/RecordMembers.h"
#include "save/RecordName.h"

namespace {

void writeHeadAndMembers(SaveRecord& r) {
    r[RecordPos::Screen] = 1280;
    r[RecordPos::Screen + 1] = 720;
    r[RecordPos::Screen + 2] = 3;
    WriteRecordName(VPlayer::Name, r);
    for (int i = 0; i < RecordPos::MemberCount; ++i) r[RecordPos::Members + i] = *RecordMembers[i];
    for (int k = 0; k < 8; ++k) r[RecordPos::UsedSkills + k] = VPlayer::UsedSkills[k];
    r[RecordPos::GeneralComment] = VPlayer::GetGeneralComment();
    r[RecordPos::Looks] = VPlayer::GetLooks();
}

void writeSkills(SaveRecord& r) {
    for (int s = 0; s < VPlayer::SkillSlots; ++s) {
        const SkillSlot& slot = VPlayer::Skills[s];
        int* out = &r[RecordPos::Skills + 5 * s];
        out[0] = slot.skill;
        out[1] = slot.level;
        out[2] = slot.points;
        out[3] = slot.spare;
        out[4] = slot.need;
    }
}

void writeGoods(SaveRecord& r) {
    for (int g = 0; g < VPlayer::GoodsSlots; ++g) {
        const GoodsSlot& slot = VPlayer::Goods[g];
        int* out = &r[RecordPos::Goods + 3 * g];
        out[0] = slot.goods;
        out[1] = slot.worn;
        out[2] = slot.count;
    }
}

}  // namespace

SaveRecord BuildSaveRecord() {
    // Set before the story words are copied below, so the record itself carries the mark.
    VCore::SaveStory[SaveWord::SaveMark] = -1;
    VPlayer::MaxHP = VPlayer::GetMaxHP();
    // Zeroed because not every position is written: the goods end at 345, which leaves 346 to 349
    // at 0.
    SaveRecord r{};
    writeHeadAndMembers(r);
    writeSkills(r);
    // Position 49 above holds the looks from before the roll.
    if (RollLooks()) r[RecordPos::Appearance] = VPlayer::Appearance;
    for (int w = 0; w < VCore::StoryWords; ++w) r[RecordPos::SaveStory + w] = VCore::SaveStory[w];
    // Must come after the Appearance and story writes; the goods lie beyond SumLast and may
    // follow.
    r[RecordPos::Sum] = RecordSum(r);
    writeGoods(r);
    return r;
}
