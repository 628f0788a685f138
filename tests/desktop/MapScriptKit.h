#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "GameAssets.h"
#include "SdlFixture.h"
#include "data/GameReset.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/HeadlessBackend.h"
#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"
#include "world/MapScene.h"

// Map 0 of a new game on the desktop back end, opened as the game's start
// does, for scripts that play something a test opens on it.
class MapScriptTest : public SdlTest {
  protected:
    void SetUp() override {
        ResetGameState();
        SdlTest::SetUp();
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        SdlTest::TearDown();
        ResetGameState();
    }

    // Opens map 0, lets open() show what the script plays, then plays the
    // script named in the environment variable; false when it names none.
    // With VORNA_SCRIPT_HEADLESS set, the headless back end plays it instead.
    bool PlayOnMapZero(const char* scriptVariable, const std::function<void()>& open) {
        return PlayOn(
            scriptVariable, [] { return MapScene::createScene(0, 100, MapScene::kFacingRight, 0); }, "map",
            open);
    }

    // The same on any scene: its pop-up host (MapScene::Instance once the
    // scene runs) is named hostName for the script.
    bool PlayOn(const char* scriptVariable, const std::function<eng::Ptr<eng::Scene>()>& makeScene,
                const char* hostName, const std::function<void()>& open) {
        const char* file = std::getenv(scriptVariable);
        if (!file) return false;
        eng::script::ScriptHost* host = backend_;
        if (std::getenv("VORNA_SCRIPT_HEADLESS")) {
            auto headless = std::make_unique<eng::HeadlessBackend>(true);
            host = headless.get();
            backend_ = nullptr;
            eng::Director::get().setBackend(std::move(headless));
        }
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const eng::script::ParseResult parsed = eng::script::parseScript(text.str());
        EXPECT_TRUE(parsed.ok()) << file;

        eng::Director::get().replaceScene(makeScene());
        eng::Director::get().runFrame(0);
        EXPECT_TRUE(MapScene::Instance);
        if (!parsed.ok() || !MapScene::Instance) return true;
        // The script names nodes from here.
        MapScene::Instance->setName(hostName);
        open();
        const eng::script::RunResult result = eng::script::ScriptRunner(*host).run(parsed.script);
        EXPECT_EQ(result.exitCode, 0) << result.message;
        return true;
    }
};
