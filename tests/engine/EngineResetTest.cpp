/*
 * Changes the engine's process-wide services one after another, calls resetEngine once and checks
 * that each is back at its starting state. Without this, one test's folders, log sink, transport
 * or running scene would leak into the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/EngineReset.h"
#include "eng/Log.h"
#include "eng/audio/Audio.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/storage/DeviceStorage.h"

using namespace eng;

namespace {

using EngineReset = tk::EngineTest;

TEST_F(EngineReset, PutsEveryProcessWideServiceBack) {
    Assets::setRoot(std::string(VORNA_SOURCE_DIR) + "/tests/skeleton/data");
    ASSERT_TRUE(
        ArmatureDataManager::shared().addArmatureFiles("figure", "npc/7/skeleton.xml", "npc/7/texture.xml"));
    int logged = 0;
    // The sink refers to a local counter, so it must not stay installed once this test returns.
    setLogSink([&](LogPriority, const std::string&, const std::string&) { ++logged; });
    auto scripted = std::make_shared<net::ScriptedHttpTransport>();
    net::Http::setTransport(scripted);
    storage::DeviceStorage::plain().set("key", "value");
    Audio::playEffect("hit.wav");
    director().runWithScene(Scene::create());

    resetEngine();

    EXPECT_EQ(Assets::root(), "assets");
    EXPECT_FALSE(ArmatureDataManager::shared().find("figure"));
    log(LogPriority::Info, "test", "to stderr again");
    EXPECT_EQ(logged, 0);
    // The test still holds the scripted transport, so its address cannot have been reused and a
    // different address means a different object.
    EXPECT_NE(&net::Http::transport(), scripted.get());
    EXPECT_FALSE(storage::DeviceStorage::plain().contains("key"));
    EXPECT_TRUE(recordingAudio()->effectsPlayed().empty());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().now(), 0);
}

}  // namespace
