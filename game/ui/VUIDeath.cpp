// The death sequence: the game is saved with the death penalty, eleven pages
// tell the player's fate, and the program ends. The next launch starts from
// that save.
#include "data/V.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr int kFirstPage = 112;
constexpr int kLastPage = 122;
constexpr float kPagesDelay = 0.1f;
const char* const kTimerKey = "showdeth";

// Any report of a page, a button or a tap beside, turns to the next.
void ShowPage(int page) {
    VUI::ShowInversDialog(page, [page](int) {
        if (page == kLastPage) {
            V::ExitGame();
        } else {
            ShowPage(page + 1);
        }
    });
}

// Only a save the server took comes here; a failed one leaves the player on the map.
void onDeathSaved(int) {
    if (!MapScene::Instance) return;
    MapScene::Instance->scheduleOnce([](float) { ShowPage(kFirstPage); }, kPagesDelay, kTimerKey);
}

}  // namespace

void VUI::ShowPlayeDeath() {
    V::SetSaves(onDeathSaved);
}
