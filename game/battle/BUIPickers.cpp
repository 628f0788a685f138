// The trick list, the force menu and the force slider of the battle screen.
// None of them acts while the last turn is still being told or once the
// battle has closed.
#include <algorithm>
#include <string>

#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "battle/VTrickData.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;
using namespace bui;

constexpr int kListed = 2;
constexpr int kNoInnerSkill = 255;

// The trick of a list row, -1 when the row names none.
int TrickOfRow(int row) {
    if (row < 0 || row >= kListed) return -1;
    for (int i = 0; i <= row; ++i) {
        const int id = VBattle::PlayersTricks[PlayerSide()][i];
        if (id < 0 || id >= VTrickData::Count) return -1;
    }
    return VBattle::PlayersTricks[PlayerSide()][row];
}

// A message that stands for its time, then the strip goes.
void Tell(const std::string& message, int ms, int thenMs) {
    BUI::ShowBottomDialog(message, ms);
    BUI::ShowBottomDialog("", thenMs);
}

}  // namespace

int BUI::pullPowerAtOpening = 0;
int BUI::pullPowerMax = 0;

std::vector<std::string> BUI::TrickRows() {
    std::vector<std::string> rows(kListed);
    for (int i = 0; i < kListed; ++i) {
        const int id = TrickOfRow(i);
        if (id < 0) break;
        rows[i] = VTrickData::TricksName[id];
    }
    return rows;
}

void BUI::onTrickPicked(int row) {
    if (!PlayerMayAct()) return;
    const int id = TrickOfRow(row);
    if (id < 0) return;
    scriptSequeceTime = 0;
    const std::string message = VTrickData::DoTrick(id);
    if (message.empty()) {
        VBattle::Flush();
        NextDo();
        return;
    }
    // Refused: nothing was paid and the turn is not used.
    scriptSequeceTime = 0;
    Tell(message, 1000, 1000);
}

void BUI::onForceMenuPicked(int row) {
    if (!PlayerMayAct()) return;
    if (row == 0) {
        const BattlePlayer& acting = VBattle::Players[VBattle::CurrentPlayer];
        if (acting[W::SkillWord(3)] == kNoInnerSkill) {
            Tell("你必须选择你要用的内功心法", 1200, 800);
            return;
        }
        pullPowerAtOpening = acting[W::PullPower];
        pullPowerMax = VPlayer::GetMaxPullPower();
        OpenForceSlider(pullPowerAtOpening, pullPowerMax);
    } else if (row == 1) {
        scriptSequeceTime = 0;
        Tell(VBattle::XIQI(), 1000, 1000);
        DrawBaseScreen(false);
    }
}

void BUI::onPullPowerChosen(int value) {
    if (!PlayerMayAct()) return;
    // Force added to blows is never negative nor above what the player can add.
    value = std::clamp(value, 0, std::max(pullPowerMax, 0));
    const int side = VBattle::CurrentPlayer;
    VBattle::Players[side][W::PullPower] = value;
    VBattle::SetValue(side, W::PullPower, value);
    if (pullPowerAtOpening != pullPowerMax) return;
    Tell("你目前的加力上限为" + std::to_string(pullPowerMax), 1200, 800);
}
