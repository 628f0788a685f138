/*
 * Starts the event of a map object from a table of handlers and supplies the steps those handlers
 * share. The dialogs do not wait for the player, so whatever must follow a text is passed along as
 * a callback. The altar names and the maker's address kept here are read by the banner events.
 */
#include "story/VEnter.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "data/VPlayer.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

const std::string VEnter::pri = "你被奖励了：20点实战经验 10点潜能 50金钱";
const std::string VEnter::blacks[8] = {"青龙坛", "地罡坛", "朱雀坛", "山岚坛",
                                       "玄武坛", "紫煞坛", "天微坛", "白虎坛"};
const int VEnter::blackmap[8] = {23, 73, 59, 79, 31, 54, 64, 44};
const char* const VEnter::DefaultMakerAddress = "https://vorna.example.org/";
std::string VEnter::MakerAddress = VEnter::DefaultMakerAddress;

void VEnter::Reset() {
    MakerAddress = DefaultMakerAddress;
}

// The position in the table is the event number, so a new handler belongs at the end; with 13
// entries, 12 is the last valid event and 13 is ignored.
void VEnter::DealEnterEvent(int event) {
    // One handler per event number; 2, 3 and 4 share theirs.
    static void (*const kEvents[])() = {
        enter::TownBanner,
        enter::BountyNotice,
        [] { enter::WorkPlace(2); },
        [] { enter::WorkPlace(3); },
        [] { enter::WorkPlace(4); },
        enter::Well,
        enter::Fishing,
        enter::AltarBanner,
        enter::GameOffer,
        enter::HiddenPath,
        enter::Forging,
        enter::Rope,
        enter::MakerNotice,
    };
    // The events speak through pop-ups, which need the map scene.
    if (!MapScene::Instance || event < 0 || event >= static_cast<int>(std::size(kEvents))) return;
    kEvents[event]();
}

namespace enter {

namespace {
// Each tap calls this again with the next index: for two texts, i runs 0, 1, 2, and at 2 done
// runs. An empty list runs done at once.
void ShowFrom(std::shared_ptr<const std::vector<int>> texts, size_t i, std::function<void()> done) {
    if (i == texts->size()) {
        done();
        return;
    }
    VUI::showDialog((*texts)[i], [texts, i, done](int) { ShowFrom(texts, i + 1, done); });
}
}  // namespace

void ShowChain(std::initializer_list<int> texts, std::function<void()> done) {
    // The texts are copied to shared storage because an initializer_list's array is gone by the
    // time the player taps.
    ShowFrom(std::make_shared<const std::vector<int>>(texts), 0, std::move(done));
}

void Page(int id, std::function<void()> then) {
    VUI::ShowInversDialog(id, [then = std::move(then)](int) { then(); });
}

void PayLife(int cost) {
    // A life of 5 with a cost of 20 ends at 0, not -15.
    VPlayer::NowHP = std::max(0, VPlayer::NowHP - cost);
}

void EnterMaze() {
    constexpr int kMazeMap = 89;
    MapScene* scene = MapScene::Current();
    if (scene) scene->enterMap(kMazeMap, scene->playerWidth(), 1, 0);
}

}  // namespace enter
