#pragma once

#include <string>

#include "GameTest.h"
#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/texture/TextureCache.h"

// A fresh engine and game per test, reading the assets from `root`, with
// picture loads finishing in a fixed frame order.
class AppTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        tk::startEngine();
        useAssets(VORNA_ASSET_DIR);
        eng::TextureCache::shared().setWaitForReads(true);
    }
    void TearDown() override {
        tk::stopEngine();
        eng::TextureCache::shared().setWaitForReads(false);
        eng::Assets::setRoot(VORNA_ASSET_DIR);
        GameTest::TearDown();
    }
    void useAssets(const std::string& root) { eng::Assets::setRoot(root); }
    eng::Director& director() { return eng::Director::get(); }
    eng::RecordingAudio& audio() { return *eng::recordingAudio(); }
};
