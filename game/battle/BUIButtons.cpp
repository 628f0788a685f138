// The six action buttons and the turn as the screen runs it.
#include <functional>

#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "eng/ui/Button.h"
#include "ui/LayoutNodes.h"
#include "ui/VUI.h"

namespace {

using namespace bui;

constexpr int kStun = 4;
constexpr int kStunnedText = 99;
constexpr int kFailedEscapeText = 36;

// A button acts on release, and only while the player may act: a press
// while the last turn is still being told would act out of turn.
void Bind(eng::Node& panel, const char* name, std::function<void()> act) {
    auto& button = LayoutNodes::Get<eng::ui::Button>(&panel, name);
    button.addTouchEventListener([act = std::move(act)](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::Ended || !PlayerMayAct()) return;
        SoundManager::Play(kButtonSound);
        if (act) act();
    });
}

}  // namespace

void BUI::BindButtons(eng::Node& panel) {
    Bind(panel, "Button_1", onTricksButton);
    Bind(panel, "Button_2", onForceButton);
    Bind(panel, "Button_3", onAttackButton);
    // The same screens as the main menu's; neither uses up the turn.
    Bind(panel, "Button_4", VUI::DoPlayerObject);
    Bind(panel, "Button_5", VUI::DoPlayerSkill);
    Bind(panel, "Button_6", onEscapeButton);
}

void BUI::onAttackButton() {
    if (!PlayerMayAct()) return;
    scriptSequeceTime = 0;
    VBattle::ResetRound();
    VBattle::NormalAttack(false);
    VBattle::Flush();
    NextDo();
}

void BUI::onEscapeButton() {
    if (!PlayerMayAct()) return;
    scriptSequeceTime = 0;
    if (VBattle::Escape()) {
        VBattle::ForceEnd = 1;
        VBattle::BreakReason = -1;
    } else {
        VBattle::SetAttackScript(2, kFailedEscapeText, 1);
    }
    VBattle::Flush();
    if (VBattle::CheckBattleResult() == 1) {
        NextDo();
    } else {
        EndBattle();
    }
}

void BUI::NextDo() {
    VBattle::RivalDo();
    SchedulePlayerAuto();
}

void BUI::SchedulePlayerAuto() {
    if (!BattleUnderWay()) return;
    BattleLayer()->scheduleOnce([](float) { onPlayerAuto(); }, scriptSequeceTime, kPlayerAuto);
}

void BUI::onPlayerAuto() {
    if (!BattleUnderWay()) return;
    const int left = VBattle::GetStateValue(VBattle::CurrentPlayer, kStun, 4);
    if (left < 1 || left > 19) return;
    scriptSequeceTime = 0;
    VBattle::ResetRound();
    VBattle::SetAttackScript(1, kStunnedText, 1);
    VBattle::Flush();
    NextDo();
}
