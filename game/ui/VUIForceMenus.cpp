// The inner-force and magic lists of the function menu: sitting and
// meditation, the force and magic added to blows and spells, breathing and
// healing.
#include <string>
#include <vector>

#include "data/VPlayer.h"
#include "ui/Popup.h"
#include "ui/TimedActivities.h"
#include "ui/VUI.h"

const std::string VUI::NeiliMenu[4] = {"打坐", "加力", "吸气", "疗伤"};
const std::string VUI::FALIMenu[2] = {"冥思", "法点"};
int VUI::healCounter = 0;

namespace {

constexpr int kInnerForceKind = 3;
constexpr int kSpellKind = 6;
constexpr int kMessageMs = 1200;
constexpr float kHealSeconds = 1.2f;
// Starts of a heal that is still going on: its outcome follows later.
const std::string kHealGoesOn = "你摧动";

void ShowPullPowerSlider() {
    if (VPlayer::UsedSkills[kInnerForceKind] == VPlayer::NoSkill) {
        VUI::ShowBottomDialog("你必须选择你要用的内功心法", 1500);
        return;
    }
    const int opened = VPlayer::PullPower;
    const int max = VPlayer::GetMaxPullPower();
    VUI::ShowSlider("加力", opened, max, 0, [opened, max](int v) { VUI::onPullPowerChosen(v, opened, max); });
}

void ShowPullMagicSlider() {
    if (VPlayer::UsedSkills[kSpellKind] == VPlayer::NoSkill) {
        VUI::ShowBottomDialog("你必须选择你要用的法术", 660);
        return;
    }
    const int opened = VPlayer::PullMagic;
    const int max = VPlayer::GetMaxPullMagic();
    VUI::ShowSlider("法点", opened, max, 0, [opened, max](int v) { VUI::onPullMagicChosen(v, opened, max); });
}

void Heal() {
    const std::string t = VPlayer::LIAOSHANG();
    eng::Node* host = popup::Host();
    if (t.compare(0, kHealGoesOn.size(), kHealGoesOn) != 0 || !host) {
        VUI::ShowBottomDialog(t, kMessageMs);
        return;
    }
    VUI::ShowBottomDialog("你全身放松，坐下来开始运功疗伤！", kMessageMs);
    // Each heal its own key, so that a second heal within the wait keeps
    // its message.
    const std::string key = "liaoshang" + std::to_string(VUI::healCounter++);
    host->scheduleOnce([t](float) { VUI::ShowBottomDialog(t, kMessageMs); }, kHealSeconds, key);
}

void ShowCeiling(const std::string& text, int opened, int max) {
    if (opened == max) VUI::ShowBottomDialog(text + std::to_string(max), kMessageMs);
}

}  // namespace

void VUI::onNeiliMenuPicked(int row) {
    switch (row) {
        case 0:
            timed::StartSitting();
            break;
        case 1:
            ShowPullPowerSlider();
            break;
        case 2:
            ShowBottomDialog(VPlayer::XIQI(), kMessageMs);
            break;
        case 3:
            Heal();
            break;
        default:
            break;
    }
}

void VUI::onFaliMenuPicked(int row) {
    if (row == 0) timed::StartMeditation();
    if (row == 1) ShowPullMagicSlider();
}

void VUI::onPullPowerChosen(int value, int opened, int max) {
    VPlayer::PullPower = value;
    ShowCeiling("你目前的加力上限为", opened, max);
}

void VUI::onPullMagicChosen(int value, int opened, int max) {
    VPlayer::PullMagic = value;
    ShowCeiling("你目前的法点上限为", opened, max);
}
