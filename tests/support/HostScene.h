#pragma once

#include "GameAssets.h"
#include "HeadlessEngine.h"
#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "world/MapScene.h"

// A running scene whose one plain layer stands where the map scene would:
// MapScene::Instance, the host of pop-ups, the battle layer and their timers,
// over the game's own layouts and texts. Call on a started engine; clear
// MapScene::Instance before the engine stops.
inline eng::Ptr<eng::Layer> openHostScene() {
    eng::Assets::setRoots(gameAssetFolders());
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<eng::Layer> host = eng::Layer::create();
    scene->addChild(host);
    eng::Director::get().runWithScene(scene);
    tk::runFrame();
    MapScene::Instance = host.get();
    return host;
}

// Base's fixture with a fresh engine and the host scene for each test,
// released (host first) afterwards.
template <class Base>
class HostSceneTest : public HeadlessEngineTest<Base> {
  protected:
    void SetUp() override {
        HeadlessEngineTest<Base>::SetUp();
        host = openHostScene();
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        host = nullptr;
        HeadlessEngineTest<Base>::TearDown();
    }
    eng::Ptr<eng::Layer> host;
};
