#pragma once

#include <string>

#include "GameAssets.h"
#include "GameTest.h"
#include "HeadlessEngine.h"
#include "TestKit.h"
#include "data/VPlayer.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/texture/TextureCache.h"
#include "world/MapScene.h"

// A map scene on the headless engine, with the game's pictures and a test
// figure 120 x 400 units in place of the player's look.
class MapSceneTest : public HeadlessEngineTest<GameTest> {
  protected:
    static constexpr float kFigureWidth = 120;

    void SetUp() override {
        HeadlessEngineTest::SetUp();
        MapScene::Instance = nullptr;
        // Registered first, the test figure is kept when the scene asks for the look.
        eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
        eng::ArmatureDataManager::shared().addArmatureFiles(std::to_string(VPlayer::Roleno),
                                                            "npc/test/skeleton.xml", "npc/test/texture.xml");
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        HeadlessEngineTest::TearDown();
    }

    // Runs the map scene and lays it out once (a frame of no time).
    MapScene* open(int map, int x = 100, int facing = 1, int scroll = 0) {
        eng::Director::get().runWithScene(MapScene::createScene(map, x, facing, scroll));
        tk::runFrame();
        return dynamic_cast<MapScene*>(MapScene::Instance);
    }

    static eng::Node* column(MapScene* scene, int tag) { return scene->getChildByTag(tag); }
    static float columnX(MapScene* scene, int tag) { return column(scene, tag)->getPositionX(); }
    // The screen x of a column picture's left edge.
    static float leftEdge(MapScene* scene, int tag) {
        return columnX(scene, tag) - column(scene, tag)->getContentSize().width / 2;
    }
};
