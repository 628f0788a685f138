#include "battle/BUI.h"
#include "world/MapScene.h"

namespace {
constexpr int kBattleTextMs = 800;
}  // namespace

float BUI::scriptSequeceTime = 0;
std::vector<BUI::ToldText> BUI::Told;

void BUI::ShowBottomDialog(const std::string& /*text*/, int ms) {
    if (!MapScene::Instance) return;
    // The strip that shows the entry comes with the full timeline.
    scriptSequeceTime += static_cast<float>(ms) / 1000.0f;
}

void BUI::DrawScript(int kind, int id) {
    Told.push_back({kind, id, scriptSequeceTime});
    ShowBottomDialog("", kBattleTextMs);
}

void BUI::Reset() {
    hit = -1;
    scriptSequeceTime = 0;
    Weapon[0] = Weapon[1] = 0;
    Told.clear();
}
