/*
 * Rolls an ordered weapon into the story words and rebuilds its goods row and name from them. The
 * two steps meet only in those words, so the weapon can be built again from a loaded record
 * without a new roll.
 */
#include <algorithm>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "save/Forging.h"

namespace {

constexpr int kForms = 256;        // code = (form + 1) x 256 + grade
constexpr int kFirstOwnCode = 24;  // codes 24..36 have a suffix of their own
constexpr int kMaxAttack = 127;    // battles read weapon attack as a signed byte

std::string forgedName(int level, int code) {
    std::string name = VLevel::WeaponLevel[level - 1];
    // Code 770 is 3 * 256 + 2, so form 2, grade 2 and suffix 2 * 4 + 2 = 10. Six forms of four
    // grades fill suffixes 0..23, which is why the codes with their own suffix begin at 24.
    if (code >= kForms)
        name += VLevel::PostFix[(code / kForms - 1) * 4 + (code & 3)];
    else if (code >= kFirstOwnCode)
        name += VLevel::PostFix[code];
    return name;
}

void buildRow(int level, int code) {
    const int form = code / kForms - 1;
    const int grade = code & 3;
    int* row = VGoodsData::GoodsProperty[VGoodsData::ForgedWeapon];
    row[0] = VGoodsData::KindWeapon;
    row[1] = VCore::SaveStory[SaveWord::ForgingClass];
    // Level 50 with a comprehension of 30 would give 150 and is held at 127.
    row[2] = std::min(level * VPlayer::GetWUXING() / 10, kMaxAttack);
    if (code >= kForms && form == 1) row[3] = 20 - 5 * grade;
    if (code >= kForms && form == 0) row[4] = 20 - 5 * grade;
    row[5] = code >= kFirstOwnCode && code < kForms ? code - 10 : 20 - 5 * grade;
}

}  // namespace

void RollForgedWeapon() {
    const int level = 1 + VBattle::Random(50);
    int code = 0;
    if (VBattle::Probability(VPlayer::Luck + 5))
        code = (1 + VBattle::Random(6)) * kForms + VBattle::Random(4);
    else if (VBattle::Probability(VPlayer::Luck))
        code = kFirstOwnCode + VBattle::Random(13);
    // Clearing the order makes the next load build this weapon instead of rolling another.
    VCore::SaveStory[SaveWord::ForgingOrdered] = 0;
    VCore::SaveStory[SaveWord::ForgedLevel] = level;
    VCore::SaveStory[SaveWord::ForgingCode] = code;
    VCore::SaveStory[SaveWord::ForgedExists] = 1;
}

void BuildForgedWeapon() {
    if (VCore::SaveStory[SaveWord::ForgedExists] != 1) return;
    const int level = VCore::SaveStory[SaveWord::ForgedLevel];
    const int code = VCore::SaveStory[SaveWord::ForgingCode];
    VGoodsData::GoodsName[VGoodsData::ForgedWeapon] = forgedName(level, code);
    buildRow(level, code);
    // Hands the weapon over only when the player lacks it, so repeated loads do not pile up
    // copies.
    if (VPlayer::HavaGoods(VGoodsData::ForgedWeapon, 1) == -1) VPlayer::GetGoods(VGoodsData::ForgedWeapon);
}
