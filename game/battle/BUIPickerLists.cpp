// Opening the trick list, the force menu and the force slider, each beside
// the button that opens it.
#include <cmath>

#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "battle/VTrickData.h"
#include "eng/ui/Button.h"
#include "ui/LayoutNodes.h"
#include "ui/VUI.h"

namespace {

using namespace bui;

constexpr float kBesideButton = 210;

// The list takes whole coordinates, so fractions are cut off: a button at x 120.5 opens its list
// at 330.
void ShowListBeside(const char* button, const std::vector<std::string>& rows, void (*picked)(int)) {
    const eng::Node& b = LayoutNodes::Get<eng::ui::Button>(&Panel(), button);
    VUI::ShowItemList(static_cast<int>(std::trunc(b.getPositionX() + kBesideButton)),
                      static_cast<int>(std::trunc(b.getPositionY())), rows, picked, "");
}

}  // namespace

void BUI::onTricksButton() {
    if (!PlayerMayAct()) return;
    // Loading comes before the count and the rows are read. Without a trick no list opens and the
    // turn is not used.
    VTrickData::LoadTricks(PlayerSide());
    if (VBattle::GetTricksCount(PlayerSide()) < 1) return;
    ShowListBeside("Button_1", TrickRows(), onTrickPicked);
}

void BUI::onForceButton() {
    if (!PlayerMayAct()) return;
    // The notices about a missing inner skill and the force limit do not reset the text time
    // themselves; without this they would wait behind the delay left by the last turn.
    scriptSequeceTime = 0;
    ShowListBeside("Button_2", {"加力", "吸气"}, onForceMenuPicked);
}

void BUI::OpenForceSlider(int value, int max) {
    VUI::ShowSlider("加力", value, max, 0, onPullPowerChosen);
}
