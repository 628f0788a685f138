// Travel by lightness skill: a release on the player's figure offers the
// towns, and a pick flies him to the near end of one for 200 inner force.
#include <algorithm>
#include <iterator>
#include <vector>

#include "data/SoundManager.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr int kLightnessNeeded = 30;
constexpr int kFlightForce = 200;
constexpr float kFlightDelaySeconds = 0.1f;

bool flightStartsHere(int map) {
    return std::find(std::begin(VLevel::CanFlymapids), std::end(VLevel::CanFlymapids), map) !=
           std::end(VLevel::CanFlymapids);
}

// The pick is addressed to whichever map scene hosts the list when it reports.
void reportFlight(int row) {
    if (MapScene* scene = MapScene::Current()) scene->flyTo(row);
}

}  // namespace

void MapScene::showFlyList() {
    stopWalking();
    if (!flightStartsHere(CurrentMapID) || VPlayer::GetQingGongLevel() < kLightnessNeeded) return;
    if (VPlayer::NowFP < kFlightForce) {
        VUI::ShowDialog("你的内力不足，无法施展轻功。");
        return;
    }
    SoundManager::Play("audio/popup.mp3");
    const std::vector<std::string> towns(std::begin(VLevel::FlyMapName), std::end(VLevel::FlyMapName));
    VUI::ShowItemList(320, 400, 320, 340, towns, reportFlight, "");
}

void MapScene::flyTo(int row) {
    if (row < 0 || row >= static_cast<int>(std::size(VLevel::FlyMapName))) return;
    const int town = VLevel::Mapids[row];
    const int w = playerWidth();
    scheduleOnce([this, town, w](float) { enterMap(town, w, kFacingRight, 0); }, kFlightDelaySeconds,
                 "flyto");
    VPlayer::NowFP -= kFlightForce;
    mapChangePending_ = true;
}
