// The battle's text timeline: every entry is a timer on the battle layer at
// the running text time, and the strip that shows it lies over the battle.
#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/TakeEveryTouch.h"
#include "world/MapScene.h"

namespace {

using namespace bui;

constexpr int kBattleTextMs = 800;
const char* const kStripLayout = "BottomDialog/BottomDialogLayer.csb";

void RemoveStrip() {
    if (MapScene::Instance) MapScene::Instance->removeChildByName(kTextStrip);
}

// The strip takes every touch, so no battle button answers while a text is told.
void OpenStrip(const std::string& text) {
    eng::Node* host = MapScene::Instance;
    eng::Ptr<eng::ui::Widget> strip = eng::ui::loadLayout(kStripLayout);
    strip->setName(kTextStrip);
    host->addChild(strip, static_cast<int>(host->getChildrenCount()));
    auto& container = LayoutNodes::Get<eng::ui::Panel>(strip.get(), kContainer);
    TakeEveryTouch(container);
    LayoutNodes::Get<eng::ui::Panel>(&container, "Panel_bottomdialog").setBackgroundOpacity(0);
    auto& label = LayoutNodes::Get<eng::ui::Text>(&container, "Panel_bottomdialog/Text_dialog");
    label.setVAlign(eng::ui::VAlign::Top);
    label.setText(text);
}

}  // namespace

float BUI::scriptSequeceTime = 0;
std::vector<BUI::ToldText> BUI::Told;

void BUI::ShowBottomDialog(const std::string& text, int ms) {
    // Entries outside a battle would run with no screen to show them on.
    if (!BattleUnderWay()) return;
    const std::string key = TextTimeKey("hideDialog");
    if (text.empty()) {
        BattleLayer()->scheduleOnce([](float) { onHideText(); }, scriptSequeceTime, key);
    } else {
        BattleLayer()->scheduleOnce([text](float) { onShowText(text); }, scriptSequeceTime, key);
    }
    scriptSequeceTime += static_cast<float>(ms) / 1000.0f;
}

void BUI::onShowText(const std::string& text) {
    // The blank entry that closes an action is silent.
    if (text.size() > 1) SoundManager::Play("audio/popup.mp3");
    RemoveStrip();
    if (VBattle::IsBattleNow != 0 && MapScene::Instance) OpenStrip(text);
}

void BUI::onHideText() {
    RemoveStrip();
}

void BUI::DrawScript(int kind, int id) {
    Told.push_back({kind, id, scriptSequeceTime});
    ShowBottomDialog(ScriptText(kind, id), kBattleTextMs);
}

void BUI::Reset() {
    hit = -1;
    scriptSequeceTime = 0;
    Weapon[0] = Weapon[1] = 0;
    Told.clear();
    pullPowerAtOpening = pullPowerMax = 0;
}
