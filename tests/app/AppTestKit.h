#pragma once

#include <string>

#include "GameAssets.h"
#include "GameTest.h"
#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/texture/TextureCache.h"

// A fresh engine and game per test, reading the game's assets (or those of
// `useAssets`), with picture loads finishing in a fixed frame order.
class AppTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        tk::startEngine();
        eng::Assets::setRoots(gameAssetFolders());
        eng::TextureCache::shared().setWaitForReads(true);
    }
    void TearDown() override {
        tk::stopEngine();
        eng::TextureCache::shared().setWaitForReads(false);
        eng::Assets::setRoots(gameAssetFolders());
        GameTest::TearDown();
    }
    void useAssets(const std::string& root) { eng::Assets::setRoot(root); }
    eng::Director& director() { return eng::Director::get(); }
    eng::RecordingAudio& audio() { return *eng::recordingAudio(); }
};
