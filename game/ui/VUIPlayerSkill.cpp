// The skills screen: the learned skills under seven tabs, one per skill
// kind, and a skill option that puts the picked skill into use or out.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/VBattle.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"
#include "ui/ListScreen.h"
#include "ui/OptionPopup.h"
#include "ui/VUI.h"

const std::string VUI::SkillMenu[7] = {"拳脚", "兵刃", "轻功", "内功", "招架", "知识", "法术"};
// The open tab, which doubles as the skill kind given to UseSkill and UnUseSkill.
int VUI::playerSkillIndex = 0;
// A row of VPlayer::ShowList, not a slot number: that entry's value names the slot in
// VPlayer::Skills.
int VUI::playerSkillOptionIndex = 0;

namespace {

const listscreen::Screen kScreen{"PlayerSkill/PlayerSkillLayer.csb", "layer_playerskill",
                                 "Panel_container/Panel_playerskill",
                                 "Panel_container/Panel_playerskill/Panel_listcontainer/ListView_skill", 7};
const optionpopup::Kind kOption{"PlayerSkillOption/PlayerSkillOptionLayer.csb", "layer_playerskilloption",
                                "Panel_container/Panel_playerskilloption",
                                "Panel_container/Panel_playerskilloption/Text_info"};
constexpr int kLoad = 5;
constexpr int kTopRankLevel = 255;

// The skill slot of the row last picked; empty when it names none.
SkillSlot PickedSlot() {
    const int slot = VPlayer::ShowList[VUI::playerSkillOptionIndex].value;
    return VPlayer::IsSkillSlot(slot) ? VPlayer::Skills[slot] : SkillSlot::Empty();
}

// Goes from list entry to slot to skill name, so entry.value must already be a valid slot number
// here.
listscreen::Row RowOf(const ShowListEntry& entry) {
    return {VSkillData::SkillName[VPlayer::Skills[entry.value].skill], entry.flag != 0};
}

// The rank word of the level, then the level and its points.
std::string OptionText(const SkillSlot& slot) {
    // The clamp keeps the table index within 0..51: level 37 reads entry 7, and level 300 reads
    // entry 51 like level 255. The number printed after the word is the unclamped level.
    const int rankLevel = std::clamp(slot.level, 0, kTopRankLevel);
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d / %d", slot.level, slot.points);
    return VLevel::ValueLevel[rankLevel / 5] + " " + numbers;
}

}  // namespace

void VUI::DoPlayerSkill() {
    listscreen::Open(kScreen, playerSkillIndex, updatePlayerSkill, onSkillListSelected, onSkillTabTouched);
}

void VUI::updatePlayerSkill(int tab) {
    listscreen::Refresh(kScreen, playerSkillIndex, tab, VPlayer::SearchSkillList, RowOf);
}

void VUI::DoPlayerSkillOption(const ResultCallback& callback) {
    // The text is made once, when the popup opens, from the row stored just before by
    // onSkillListSelected.
    optionpopup::Open(kOption, skillOptionCallBack, callback, OptionText(PickedSlot()),
                      {{"Panel_container/Panel_playerskilloption/Button_loadskill", kLoad}});
}

void VUI::onSkillTabTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    const int tab = listscreen::TabReleased(sender, type);
    if (tab >= 0) updatePlayerSkill(tab);
}

void VUI::onSkillListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type) {
    const int row = listscreen::Pick(list, type);
    if (row < 0) return;
    // Stored before the option opens, because PickedSlot reads it for the text and
    // onSkillOptionResult reads it again when the answer comes.
    playerSkillOptionIndex = row;
    DoPlayerSkillOption(onSkillOptionResult);
}

void VUI::onSkillOptionResult(int code) {
    const int kind = playerSkillIndex;
    if (code == kLoad) {
        // Flag 0 means the skill is not in use, so the same button puts it in. Taking it out needs
        // only the kind, not the skill.
        if (VPlayer::ShowList[playerSkillOptionIndex].flag == 0)
            VPlayer::UseSkill(PickedSlot().skill, kind);
        else
            VPlayer::UnUseSkill(kind);
        VBattle::UpdateUsedSkills();
    }
    // Runs for every code, not just kLoad. It comes last because the refresh is handed
    // SearchSkillList, while the steps above still need the ShowList entry as it was picked.
    updatePlayerSkill(kind);
}
