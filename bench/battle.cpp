// A whole fight computed on the headless back end with no waits: the player
// attacks whenever the screen lets him, and every frame is long enough to
// run all timers due, so only the game's own work is measured. Pairings: a
// new player and a trained one against the town guard (32), a sect disciple
// (40) and an altar master (150).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/GameReset.h"
#include "data/VPlayer.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/HeadlessBackend.h"
#include "eng/Scene.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "world/MapScene.h"

namespace {

// Longer than any action's texts, so one frame runs every timer that is due.
constexpr eng::Micros kLongFrame = 30'000'000;
constexpr int kMostFrames = 100'000;

void startEngine() {
    eng::Assets::setRoots({VORNA_BUILT_ASSET_DIR, VORNA_ASSET_DIR});
    eng::Director& d = eng::Director::get();
    d.reset();
    d.setBackend(std::make_unique<eng::HeadlessBackend>());
    // A lost fight saves: answered by nobody, so it costs nothing.
    eng::net::Http::setTransport(std::make_shared<eng::net::ScriptedHttpTransport>());
}

// The trained player: strong, quick and hardy, with a fist skill in use.
void Train() {
    VPlayer::pBILI = VPlayer::pMINJIE = VPlayer::pGENGU = 60;
    VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 800;
    VPlayer::Skills[1] = {1, 80, 0, 0, 0};
    VPlayer::Exp = 200000;
}

// One fight to its end; returns the number of the player's actions.
int Fight(int person, bool trained) {
    ResetGameState();
    if (trained) Train();
    auto scene = eng::Scene::create();
    auto host = eng::Layer::create();
    scene->addChild(host);
    eng::Director::get().runWithScene(scene);
    MapScene::Instance = host.get();
    VBattle::RivalNPC = person;
    VBattle::IsChal = 0;
    VBattle::BeginBattle(nullptr);
    int actions = 0;
    for (int frame = 0; VBattle::IsBattleNow && frame < kMostFrames; ++frame) {
        if (BUI::BattleLayer() && !BUI::BattleLayer()->isScheduled("playerauto") &&
            !host->getChildByName("layer_battlebottomdialog")) {
            BUI::onAttackButton();
            ++actions;
        }
        eng::Director::get().runFrame(kLongFrame);
    }
    MapScene::Instance = nullptr;
    return actions;
}

void BM_WholeFight(benchmark::State& state) {
    startEngine();
    const int person = static_cast<int>(state.range(0));
    const bool trained = state.range(1) != 0;
    long actions = 0, fights = 0, won = 0;
    for (auto _ : state) {
        actions += Fight(person, trained);
        ++fights;
        won += VBattle::Players[VBattle::Direction][BattlePlayer::Life] > 0;
    }
    state.counters["actions"] = static_cast<double>(actions) / static_cast<double>(fights);
    state.counters["won"] = static_cast<double>(won) / static_cast<double>(fights);
    eng::net::Http::setTransport(nullptr);
    eng::Director::get().reset();
}

}  // namespace

BENCHMARK(BM_WholeFight)
    ->ArgsProduct({{32, 40, 150}, {0, 1}})
    ->ArgNames({"person", "trained"})
    ->Unit(benchmark::kMicrosecond);
