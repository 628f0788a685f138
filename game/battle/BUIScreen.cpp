#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "eng/Scene.h"
#include "world/MapScene.h"

namespace {
const char* const kBattleLayer = "layer_battle";
const char* const kTextStrip = "layer_battlebottomdialog";
}  // namespace

int BUI::hit = -1;
int BUI::Weapon[2] = {0, 0};

eng::Node* BUI::BattleLayer() {
    return MapScene::Instance ? MapScene::Instance->getChildByName(kBattleLayer) : nullptr;
}

void BUI::DrawBaseScreen(bool /*keepHp*/) {
    eng::Node* host = MapScene::Instance;
    if (!host) return;
    if (!BattleLayer()) {
        eng::Ptr<eng::Layer> layer = eng::Layer::create();
        host->addChild(layer, static_cast<int>(host->getChildrenCount()), kBattleLayer);
    }
    // The figures, bars and hit effects come with the full screen.
    hit = -1;
}

void BUI::EndBattle() {
    eng::Node* layer = BattleLayer();
    if (!layer) return;
    layer->unscheduleAllTimers();
    SoundManager::StopAll();
    MapScene::Instance->removeChildByName(kTextStrip);
    layer->removeFromParent();
    VBattle::DoBattleResult();
    VBattle::IsBattleNow = 0;
}
