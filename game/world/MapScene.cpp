/*
 * Holds the state that outlives a single map scene and builds new scenes. createScene lays the map
 * out in a fresh layer, then makes that layer the pop-up host and starts BackThread on it. Until
 * initMap returns, Instance still names the previous host. Code that needs a map scene goes
 * through Current(), which is null for any other host.
 */
#include "world/MapScene.h"

#include <algorithm>
#include <iterator>

#include "eng/Director.h"
#include "ui/VUI.h"
#include "world/BackThread.h"

eng::Layer* MapScene::Instance = nullptr;
int MapScene::CurrentMapID = 0;
int MapScene::NpcDeadFlag[200] = {};
int MapScene::ItemPos = 0;
int MapScene::ItemPIC = 0;
int MapScene::inStack[64] = {};
int MapScene::inStackPos = 0;

// The host stays: a new game started from a running map keeps its scene.
void MapScene::Reset() {
    CurrentMapID = 0;
    std::fill(std::begin(NpcDeadFlag), std::end(NpcDeadFlag), 0);
    ItemPos = 0;
    ItemPIC = 0;
    std::fill(std::begin(inStack), std::end(inStack), 0);
    inStackPos = 0;
}

eng::Ptr<eng::Scene> MapScene::createScene(int map, int x, int facing, int scroll) {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<MapScene> layer = create();
    // Without a layer the caller gets an empty scene, and the host stays as it was.
    if (!layer) return scene;
    layer->initMap(map, x, facing, scroll);
    // Scripted runs name the map's nodes from here.
    layer->setName("map");
    scene->addChild(layer);
    Instance = layer.get();
    BackThread::Start(*layer);
    return scene;
}

eng::Ptr<MapScene> MapScene::create() {
    return eng::create<MapScene>();
}

bool MapScene::init() {
    if (!Layer::init()) return false;
    initMenus();
    return true;
}

void MapScene::update(float seconds) {
    updatePlayer(seconds);
    // Runs after the walk step, so the layout reads the scroll position that step leaves.
    updateMapSprites();
}

void MapScene::slideCallback(eng::ui::Slider* sender, eng::ui::SliderEventType type) {
    VUI::slideCallback(sender, type);
}

int MapScene::playerWidth() const {
    return player_ ? static_cast<int>(player_->skeletonBounds().size.width) : 0;
}

MapScene* MapScene::Current() {
    return dynamic_cast<MapScene*>(Instance);
}

int MapScene::CurrentPlayerWidth() {
    const MapScene* scene = Current();
    return scene ? scene->playerWidth() : 0;
}
