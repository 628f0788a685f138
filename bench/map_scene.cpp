// Building a map scene (map 0 and the widest map, 64) and one frame of the
// scene while the player walks, on the headless back end with the tile
// pictures already in the texture cache, as the logo scene leaves them.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameReset.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/HeadlessBackend.h"
#include "world/MapScene.h"

namespace {

constexpr int kWidestMap = 64;

void startEngine() {
    ResetGameState();
    eng::Assets::setRoots({VORNA_BUILT_ASSET_DIR, VORNA_ASSET_DIR});
    eng::Director& d = eng::Director::get();
    d.reset();
    d.setBackend(std::make_unique<eng::HeadlessBackend>());
}

void BM_BuildMapScene(benchmark::State& state) {
    startEngine();
    const int map = static_cast<int>(state.range(0));
    // Warm the cache (pictures, background, figure) as a running game has it.
    benchmark::DoNotOptimize(MapScene::createScene(map, 100, 1, 0));
    for (auto _ : state) benchmark::DoNotOptimize(MapScene::createScene(map, 100, 1, 0));
    MapScene::Instance = nullptr;
    eng::Director::get().reset();
}

// The player walks the widest map up and down, so every frame moves him or
// scrolls the map and lays out all its columns.
void BM_WalkingFrame(benchmark::State& state) {
    startEngine();
    eng::Director& d = eng::Director::get();
    d.runWithScene(MapScene::createScene(kWidestMap, 100, 1, 0));
    auto* scene = static_cast<MapScene*>(MapScene::Instance);
    scene->startWalking(MapScene::kFacingRight);
    const eng::Micros frame = d.frameIntervalMicros();
    for (auto _ : state) {
        d.runFrame(frame);
        if (scene->scroll() >= scene->mapLength() - 1280 && scene->facing() == MapScene::kFacingRight)
            scene->startWalking(MapScene::kFacingLeft);
        if (scene->scroll() == 0 && scene->facing() == MapScene::kFacingLeft)
            scene->startWalking(MapScene::kFacingRight);
    }
    state.counters["columns"] = static_cast<double>(scene->getChildrenCount());
    MapScene::Instance = nullptr;
    d.reset();
}

}  // namespace

BENCHMARK(BM_BuildMapScene)->Arg(0)->Arg(kWidestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond);
