/*
 * Checks which calls the game's sound functions make, by reading them back from the recording
 * audio engine with their names and loop flags. One test covers the preloading, the other playing
 * and stopping. Both compare the records in the order of the calls and rely on each test starting
 * with an empty list.
 */
#include <gtest/gtest.h>

#include "AppTestKit.h"
#include "data/SoundManager.h"

namespace {

using eng::AudioCall;

class SoundManagerTest : public AppTest {};

TEST_F(SoundManagerTest, InitPreloadsTheMusicThenTheEffectsInOrder) {
    SoundManager::Init();
    std::vector<std::pair<AudioCall, std::string>> calls;
    for (const auto& r : audio().records()) calls.emplace_back(r.call, r.name);
    // Comparing the whole list also catches an extra, missing or swapped call.
    EXPECT_EQ(calls, (std::vector<std::pair<AudioCall, std::string>>{
                         {AudioCall::PreloadMusic, "audio/battle.mp3"},
                         {AudioCall::PreloadEffect, "audio/button.mp3"},
                         {AudioCall::PreloadEffect, "audio/end.mp3"},
                         {AudioCall::PreloadEffect, "audio/hit.mp3"},
                         {AudioCall::PreloadEffect, "audio/lingqu.mp3"},
                         {AudioCall::PreloadEffect, "audio/pickup.mp3"},
                         {AudioCall::PreloadEffect, "audio/popup.mp3"},
                         {AudioCall::PreloadEffect, "audio/win.mp3"},
                     }));
}

TEST_F(SoundManagerTest, PlaysEffectsOnceMusicUnloopedAndStopsEverything) {
    SoundManager::Play("audio/hit.mp3");
    SoundManager::Play("audio/hit.mp3");
    SoundManager::PlayMusic("audio/battle.mp3");
    SoundManager::StopAll();
    const auto& r = audio().records();
    // Records 0 and 1 are the two effects, so the music sits at 2 and the stop at 3.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(audio().count(AudioCall::PlayEffect, "audio/hit.mp3"), 2);
    EXPECT_EQ(r[2].call, AudioCall::PlayMusic);
    EXPECT_EQ(r[2].name, "audio/battle.mp3");
    EXPECT_FALSE(r[2].loop);
    EXPECT_EQ(r[3].call, AudioCall::StopAll);
}

}  // namespace
