// The inventory screen: the player's goods under five tabs, a goods option
// to use or drop the picked row, and the drop confirmation.
#include <string>
#include <vector>

#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "ui/ListScreen.h"
#include "ui/OptionPopup.h"
#include "ui/VUI.h"

const std::string VUI::GoodsMenu[5] = {"食物", "药物", "武器", "装备", "其它"};
// The tab to show. Being static it outlives the screen, so DoPlayerObject passes on the last value
// it held.
int VUI::playerObjectIndex = 0;
// The row picked last. The option and drop callbacks receive only a code, so this is how they know
// which goods are meant.
int VUI::playerObjectOptionIndex = 0;

namespace {

const listscreen::Screen kScreen{"PlayerObject/PlayerObjectLayer.csb", "layer_playerobject",
                                 "Panel_container/Panel_playerobject",
                                 "Panel_container/Panel_playerobject/Panel_listcontainer/ListView_object", 5};
const optionpopup::Kind kOption{"PlayerObjectOption/PlayerObjectOptionLayer.csb", "layer_playerobjectoption",
                                "Panel_container/Panel_playerobjectoption",
                                "Panel_container/Panel_playerobjectoption/Text_info"};
const optionpopup::Kind kDrop{"PlayerObjectDropConfirm/PlayerObjectDropConfirmLayer.csb",
                              "layer_playerobjectdropoption", "Panel_container/Panel_playerobjectdropconfirm",
                              "Panel_container/Panel_playerobjectdropconfirm/Text_info"};
// kUse is also the code of the drop question's confirm button, so 5 means use in
// onObjectOptionResult but yes, drop in onObjectDropResult.
constexpr int kUse = 5, kDropIt = 2;
constexpr int kMessageMs = 1500;

// The goods slot of the row last picked.
int PickedSlot() {
    // Goes from row to goods slot through ShowList, so it is right only while ShowList still
    // matches the rows the player picked from.
    return VPlayer::ShowList[VUI::playerObjectOptionIndex].value;
}

// Goods that stack show their count in one row.
listscreen::Row RowOf(const ShowListEntry& entry) {
    const GoodsSlot& slot = VPlayer::Goods[entry.value];
    const std::string& name = VGoodsData::GoodsName[slot.goods];
    // A Splice of 1 marks goods that stack: three of them read as the name followed by " X 3",
    // while others show the name alone.
    const bool stacks = VGoodsData::Splice[slot.goods] == 1;
    return {stacks ? name + " X " + std::to_string(slot.count) : name, entry.flag != 0};
}

}  // namespace

void VUI::DoPlayerObject() {
    listscreen::Open(kScreen, playerObjectIndex, updatePlayerObject, onObjectListSelected,
                     onObjectTabTouched);
}

void VUI::updatePlayerObject(int tab) {
    // The search and the row builder are handed over as functions: RowOf turns an entry's value
    // into a goods slot and that slot into text.
    listscreen::Refresh(kScreen, playerObjectIndex, tab, VPlayer::SearchGoodsList, RowOf);
}

void VUI::DoPlayerObjectOption(const ResultCallback& callback) {
    const int slot = PickedSlot();
    // An invalid slot falls back to goods 0, so Goods is not read outside its range and the option
    // shows the script of goods 0.
    const int goods = VPlayer::IsGoodsSlot(slot) ? VPlayer::Goods[slot].goods : 0;
    optionpopup::Open(kOption, objectOptionCallBack, callback, VGoodsData::GetScript(goods),
                      {{"Panel_container/Panel_playerobjectoption/Button_use", kUse},
                       {"Panel_container/Panel_playerobjectoption/Button_drop", kDropIt}});
}

// Cancel reports kTappedAway and needs no handling of its own, as onObjectDropResult drops on kUse
// alone.
void VUI::DoPlayerObjectDropOption(const ResultCallback& callback) {
    optionpopup::Open(
        kDrop, objectOptionDropConfirmCallBack, callback, "丢弃该物品,确认吗?",
        {{"Panel_container/Panel_playerobjectdropconfirm/Button_confirm", kUse},
         {"Panel_container/Panel_playerobjectdropconfirm/Button_cancel", optionpopup::kTappedAway}});
}

void VUI::onObjectTabTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    const int tab = listscreen::TabReleased(sender, type);
    // A negative tab means this touch chose none, and the list stays as it is.
    if (tab >= 0) updatePlayerObject(tab);
}

void VUI::onObjectListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type) {
    const int row = listscreen::Pick(list, type);
    if (row < 0) return;
    // Must be stored before the option opens, since DoPlayerObjectOption reads it through
    // PickedSlot.
    playerObjectOptionIndex = row;
    DoPlayerObjectOption(onObjectOptionResult);
}

void VUI::onObjectOptionResult(int code) {
    if (code == kUse) {
        // The slot is looked up before the refresh below, while ShowList still belongs to the
        // picked row.
        const std::string message = VPlayer::UseGoods(PickedSlot());
        // An empty message shows nothing; any other stays for 1500 ms.
        if (!message.empty()) ShowBottomDialog(message, kMessageMs);
    } else if (code == kDropIt) {
        DoPlayerObjectDropOption(onObjectDropResult);
    }
    // Runs for every code, even with the drop question just opened. playerObjectOptionIndex is not
    // touched, so the later answer still refers to the same row.
    updatePlayerObject(playerObjectIndex);
}

void VUI::onObjectDropResult(int code) {
    // Drop first, refresh after: the slot comes from the old list, and the new one then shows what
    // is left.
    if (code == kUse) VPlayer::DropGoods(PickedSlot());
    updatePlayerObject(playerObjectIndex);
}
