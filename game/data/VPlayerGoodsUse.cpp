/*
 * Applies the goods in an inventory slot by the kind in column 0 of its goods row and returns the
 * message to show. Food and medicine change the player's values and use up a piece, weapons and
 * wearables switch between worn and unworn, and books teach a skill or add points to one without
 * being used up. The other columns mean something different for each kind, so each helper reads
 * the row in its own way. Food, medicine and books do nothing in battle, while equipment can still
 * be changed there, apart from the forged weapon.
 */
#include <algorithm>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
// Pills stop working once this many have been taken.
constexpr int kPillLimit = 10000;

const int* rowOf(int goods) {
    return VGoodsData::GoodsProperty[goods];
}

bool inBattle() {
    return VBattle::IsBattleNow != 0;
}

void useUpOne(GoodsSlot& s) {
    // The last piece empties the slot and its goods number with it, so the row must be read before
    // this call.
    if (--s.count <= 0) s = GoodsSlot::Empty();
}

std::string eat(GoodsSlot& s) {
    if (inBattle()) return "你正在战斗呢";
    // Only an exact match refuses: above the maximum (after the age bonus
    // changed) eating still brings food down to it.
    if (VPlayer::Food == VPlayer::GetMaxFood()) return "你再也吃不下任何东西了";
    const int* row = rowOf(s.goods);
    VPlayer::Food = std::min(VPlayer::Food + row[2], VPlayer::GetMaxFood());
    VPlayer::Water = std::min(VPlayer::Water + row[3], VPlayer::GetMaxWater());
    useUpOne(s);
    return "";
}

std::string healWounds(GoodsSlot& s) {
    if (inBattle()) return "";
    if (VPlayer::ValueHP == VPlayer::MaxHP) return "没病别乱吃药";
    VPlayer::ValueHP = std::min(VPlayer::ValueHP + rowOf(s.goods)[2], VPlayer::MaxHP);
    useUpOne(s);
    return "";
}

std::string takePill(GoodsSlot& s) {
    if (inBattle()) return "";
    int& taken = VCore::SaveStory[SaveWord::PillsTaken];
    // Past the limit a pill is still used up but no longer raises MaxFP.
    if (taken < kPillLimit) {
        VPlayer::MaxFP += s.count;
        ++taken;
    }
    useUpOne(s);
    return "";
}

std::string takeMedicine(GoodsSlot& s) {
    switch (rowOf(s.goods)[1]) {
        case 0:
            return healWounds(s);
        case 1:
            return takePill(s);
        default:
            return "";
    }
}

std::string toggleWeapon(int slot) {
    const GoodsSlot& s = VPlayer::Goods[slot];
    // The forged weapon is bound to the hand for the whole fight.
    if (inBattle() && s.goods == VGoodsData::ForgedWeapon) return "";
    if (s.worn == 1) {
        VPlayer::PutDownWeapon();
    } else {
        VPlayer::TakeUpWeapon(slot);
    }
    VBattle::UpdateUsedGoods();
    return "";
}

std::string toggleWearable(int slot) {
    const GoodsSlot& s = VPlayer::Goods[slot];
    // Column 1 of a wearable is its body slot; TakeUpEquip and PutDownEquip ignore a number out of
    // range.
    const int bodySlot = rowOf(s.goods)[1];
    if (s.worn == 1) {
        VPlayer::PutDownEquip(bodySlot);
    } else {
        VPlayer::TakeUpEquip(bodySlot, slot);
    }
    VBattle::UpdateUsedGoods();
    return "";
}

std::string learnFromBook(int skill) {
    const int slot = VPlayer::GetNewSkill(skill);
    // With no free skill slot the book has no effect and gives no message.
    if (slot < 0) return "";
    // The first level is free: no life spent, no experience asked.
    VPlayer::Skills[slot].level = 1;
    // Has to follow the level change, because it rolls the points needed for the level after the
    // current one.
    VPlayer::UpdateSkillPoint(slot);
    return "你学会了" + VSkillData::SkillName[skill];
}

std::string studyBook(const int* row, int gain) {
    // readBook comes here only for a skill above level 0, so its slot exists and GetSkillPos
    // doesn't have to make one.
    const int slot = VPlayer::GetSkillPos(row[2]);
    SkillSlot& s = VPlayer::Skills[slot];
    if (s.need < 1) VPlayer::UpdateSkillPoint(slot);
    const int top = row[4];
    if (top < s.level) return "书上所说的对你太浅了";
    // Integer steps in this order; top is at least the level (1 or more) here.
    const int required = row[5] * 1000 / top * (s.level + 1) / 1000;
    // The demand grows with the level being studied for. With row[5] 500, top 60 and level 29 it
    // is 500000 / 60 = 8333, times 30 is 249990, and / 1000 gives 249.
    if (VPlayer::Exp < required) return "你的实战经验不足";
    const int cost = row[3];
    // Life equal to the cost is enough and leaves the player at 0.
    if (VPlayer::NowHP < cost) return "你现在太疲倦了,没法研读";
    s.points += gain;
    VPlayer::NowHP -= cost;
    // Points must exceed the need, not just meet it: with a need of 40, 40 points stay at this
    // level and 41 gain the next. Points left over are dropped.
    if (s.need >= s.points) return "你埋头研读,似乎有点心得";
    ++s.level;
    s.points = 0;
    s.need = 0;
    VPlayer::UpdateSkillPoint(slot);
    return "你的功夫进步了";
}

std::string readBook(const GoodsSlot& s) {
    if (inBattle()) return "你正在战斗呢";
    const int letters = VPlayer::GetSkillLevel(VSkillData::Letters);
    if (letters == 0) return "你还是个文盲!";
    const int* row = rowOf(s.goods);
    // Letters at 50 give 25 points a reading; at level 1 the half rounds to 0, so the floor keeps
    // reading from being useless.
    const int gain = std::max(1, letters / 2);
    // Decided by level rather than by slot, so a skill that sits in a slot at level 0 is learned
    // from the start.
    if (VPlayer::GetSkillLevel(row[2]) > 0) return studyBook(row, gain);
    return learnFromBook(row[2]);
}
}  // namespace

std::string VPlayer::UseGoods(int slot) {
    if (!IsGoodsSlot(slot)) return "";
    GoodsSlot& s = Goods[slot];
    if (!VGoodsData::IsGoods(s.goods)) return "";
    switch (rowOf(s.goods)[0]) {
        case VGoodsData::KindFood:
            return eat(s);
        case VGoodsData::KindMedicine:
            return takeMedicine(s);
        case VGoodsData::KindWeapon:
            return toggleWeapon(slot);
        case VGoodsData::KindWearable:
            return toggleWearable(slot);
        case VGoodsData::KindBook:
            return readBook(s);
        default:
            return "";
    }
}
