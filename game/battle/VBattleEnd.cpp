// The end of a battle: the loot, the victory panel or the death penalty, and
// the write-back of both combatants.
#include <algorithm>
#include <iterator>

#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

using W = BattlePlayer;
using G = VGoodsData;

constexpr int kRival = 1;

// A weapon the person no longer wields or a wearable no longer worn in its
// body slot: destroyed during the battle. Other goods are never lost.
bool LostInBattle(int goods) {
    const BattlePlayer& rival = VBattle::Players[kRival];
    const int* row = G::GoodsProperty[goods];
    if (row[0] == G::KindWeapon) return rival[W::Weapon] != goods;
    if (row[0] != G::KindWearable) return false;
    // A body slot outside the record is never worn.
    const int slot = row[1];
    return slot < 0 || slot >= VPlayer::WeaponSlot || rival[W::FirstGoods + slot] != goods;
}

// The goods of a person's goods entry; 0 for none or a number the goods
// table does not hold.
int EntryGoods(int entry) {
    const int goods = entry & VNPC::GoodsMask;
    return G::IsGoods(goods) ? goods : 0;
}

void FillWinGoods() {
    std::fill(std::begin(VBattle::WinGetGoods), std::end(VBattle::WinGetGoods), 0);
    if (!VNPC::IsPerson(VBattle::RivalNPC)) return;
    int n = 0;
    for (int entry : VNPCData::NPCGoods[VBattle::RivalNPC]) {
        const int goods = EntryGoods(entry);
        if (goods != 0 && !LostInBattle(goods)) VBattle::WinGetGoods[n++] = goods;
    }
}

void WriteBackPerson() {
    if (!VNPC::IsPerson(VBattle::RivalNPC)) return;
    for (int& entry : VNPCData::NPCGoods[VBattle::RivalNPC]) {
        const int goods = EntryGoods(entry);
        if (goods != 0 && LostInBattle(goods)) entry = 0;
    }
    const BattlePlayer& rival = VBattle::Players[kRival];
    NPCPropertyRow& row = VNPCData::NPCMapProperty[VBattle::RivalNPC];
    row[NPCPropertyRow::Life] = rival[W::Life];
    row[NPCPropertyRow::WoundCap] = rival[W::WoundCap];
    // A person's magic and inner force share one word.
    row[NPCPropertyRow::Force] = rival[W::Magic] >= 1 ? rival[W::Magic] : rival[W::Force];
}

void WriteBackPlayer() {
    const BattlePlayer& me = VBattle::Players[VBattle::Direction];
    for (int i = 0; i < VPlayer::BodySlots; ++i) {
        const int goods = me[W::FirstGoods + i];
        if (goods != VPlayer::UsedGoods[i]) VPlayer::DropEqp(goods);
    }
    VPlayer::NowHP = me[W::Life];
    VPlayer::ValueHP = me[W::WoundCap];
    VPlayer::NowFP = me[W::Force];
    VPlayer::NowMP = me[W::Magic];
}

}  // namespace

void VBattle::DoBattleResult() {
    FillWinGoods();
    if (IsChal == 0 && ForceEnd == 0) {
        if (Players[Direction][W::Life] > 0) {
            WinMoney =
                VNPC::IsPerson(RivalNPC) ? VNPCData::NPCMapProperty[RivalNPC][NPCPropertyRow::Money] : 0;
            VUI::ShowBattleWin(WinMoney, onWinPanelClosed);
        } else {
            // Its save is built here, before the write-back: it keeps the
            // life and force the player had before the fight.
            VPlayer::Death();
        }
    }
    ReSetPlayers();
}

void VBattle::ReSetPlayers() {
    WriteBackPlayer();
    WriteBackPerson();
}

void VBattle::onWinPanelClosed(int) {
    for (int goods : WinGetGoods) {
        if (goods != 0) VPlayer::GetGoods(goods);
    }
    VPlayer::Money += WinMoney;
    MapScene::SetNpcDead(RivalNPC, 1, VUI::NPCTileIndex);
    TaskDeals(RivalNPC);
    if (battleCallback) {
        ResultCallback cb = battleCallback;
        battleCallback = nullptr;
        cb(-1);
    }
}
