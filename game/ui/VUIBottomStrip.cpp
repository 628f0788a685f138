// The bottom strip: the game's message line, risen from the bottom edge,
// shown until tapped or for a given time.
#include <string>

#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

int VUI::bottomDialogCounter = 0;

namespace {

const char* const kLayout = "BottomDialog/BottomDialogLayer.csb";
const char* const kLayer = "layer_bottomdialog";
const char* const kPanel = "Panel_container/Panel_bottomdialog";
const char* const kText = "Panel_container/Panel_bottomdialog/Text_dialog";
constexpr float kSlideSeconds = 0.2f;
constexpr float kBelowY = -200;

void TapAway() {
    popup::Close(kLayer, kPanel, eng::MoveTo::create(kSlideSeconds, {0, kBelowY}), nullptr);
}

}  // namespace

void VUI::ShowBottomInfo(const std::string& text) {
    if (!popup::Host()) return;
    SoundManager::Play(popup::kOpenSound);
    eng::Node* layer = popup::Open(kLayout, kLayer, TapAway);
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    // Over the battle screen only the text shows.
    if (VBattle::IsBattleNow != 0) panel.setBackgroundOpacity(0);
    LayoutNodes::Get<eng::ui::Text>(layer, kText).setText(text);
    panel.setPositionY(kBelowY);
    panel.runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
}

void VUI::ShowBottomDialog(const std::string& text, int ms) {
    // Played before the host test, and again by the strip itself: the sound
    // starts twice.
    SoundManager::Play(popup::kOpenSound);
    eng::Node* host = popup::Host();
    if (!host) return;
    ShowBottomInfo(text);
    const std::string key = "bottomdialog" + std::to_string(bottomDialogCounter);
    ++bottomDialogCounter;
    host->scheduleOnce(&VUI::onBottomDialogTimeout, static_cast<float>(ms) / 1000.0f, key);
}

// Not tied to its own strip: it takes whichever strip is oldest now.
void VUI::onBottomDialogTimeout(float /*seconds*/) {
    popup::RemoveOldest(kLayer);
}
