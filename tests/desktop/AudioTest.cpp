/*
 * Runs the SDL audio back end against the game's real sound files, without needing a sound device.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "eng/Assets.h"
#include "eng/sdl/SdlAudio.h"

using eng::sdl::SdlAudio;

namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. It must be set
        // before SdlAudio opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        saved_ = eng::Assets::root();
        // The asset root is global, so the old one is saved first and put back in TearDown.
        eng::Assets::setRoot(std::string(VORNA_SOURCE_DIR) + "/assets");
    }
    void TearDown() override { eng::Assets::setRoot(saved_); }
    std::string saved_;
};

}  // namespace

TEST_F(SdlAudioTest, PlaysTheGamesSoundsAndSkipsMissingOnes) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.preloadMusic("audio/battle.mp3");
    audio.preloadEffect("audio/button.mp3");
    audio.preloadEffect("audio/none.mp3");
    EXPECT_EQ(audio.loadedCount(), 2u);
    audio.playEffect("audio/button.mp3");
    audio.playEffect("audio/button.mp3");
    audio.playEffect("audio/none.mp3");
    audio.playEffect("");
    audio.playMusic("audio/battle.mp3", true);
    audio.playMusic("audio/missing.mp3", false);
    audio.stopAll();
    // Playing missing or empty names adds nothing, and stopAll keeps the loaded sounds.
    EXPECT_EQ(audio.loadedCount(), 2u);
}
