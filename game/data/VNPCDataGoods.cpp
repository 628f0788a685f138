/*
 * Turns a person's live goods entries into the battle's table of worn goods, with the weapon in
 * entry 15 where GetNPCUsedSkills looks for it.
 */
#include <algorithm>
#include <iterator>

#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

void VNPCData::GetNPCUsedGoods(int npc) {
    if (!VNPC::IsPerson(npc)) return;
    std::fill(std::begin(VBattle::NPCUsedGoods), std::end(VBattle::NPCUsedGoods), 0);
    // Entries are taken in order, so of two goods for the same body slot the later one stays.
    for (int entry : NPCGoods[npc]) {
        // An entry of 165 gives goods 37, since 165 - 128 = 37.
        const int goods = entry & VNPC::GoodsMask;
        // A masked number past the goods table names nothing to wear.
        if (goods == 0 || !VGoodsData::IsGoods(goods)) continue;
        const int* row = VGoodsData::GoodsProperty[goods];
        if (row[0] == VGoodsData::KindWeapon) {
            VBattle::NPCUsedGoods[VPlayer::WeaponSlot] = goods;
        } else if (row[0] == VGoodsData::KindWearable && row[1] >= 0 && row[1] < VPlayer::WeaponSlot) {
            VBattle::NPCUsedGoods[row[1]] = goods;
        }
    }
}
