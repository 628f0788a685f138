/*
 * Drives the audio front end through preloads, effects, music and a stop, then checks that the
 * recorder kept each call in order with the time its clock gave.
 */
#include <gtest/gtest.h>

#include "eng/audio/Audio.h"
#include "eng/audio/RecordingAudio.h"

namespace {

TEST(RecordingAudio, KeepsEveryCallWithItsTime) {
    eng::Audio::setBackend(nullptr);
    eng::RecordingAudio* rec = eng::recordingAudio();
    ASSERT_TRUE(rec);
    double now = 0;
    // The clock captures now by reference, so assigning to it below moves the time stamped on
    // later calls.
    rec->setClock([&now] { return now; });

    eng::Audio::preloadMusic("audio/battle.mp3");
    eng::Audio::preloadEffect("audio/popup.mp3");
    now = 1.5;
    eng::Audio::playEffect("audio/popup.mp3");
    eng::Audio::playEffect("audio/popup.mp3");  // same frame: both start
    eng::Audio::playMusic("audio/battle.mp3");
    now = 2;
    eng::Audio::stopAll();

    EXPECT_EQ(rec->count(eng::AudioCall::PlayEffect, "audio/popup.mp3"), 2);
    EXPECT_EQ(rec->count(eng::AudioCall::PlayMusic), 1);
    EXPECT_EQ(rec->effectsPlayed(), (std::vector<std::string>{"audio/popup.mp3", "audio/popup.mp3"}));
    const auto& r = rec->records();
    ASSERT_EQ(r.size(), 6u);
    // Records 0 and 1 are the preloads, which makes 2 the first effect, 4 the music and 5 the
    // stop.
    EXPECT_EQ(r[2].time, 1.5);
    EXPECT_FALSE(r[4].loop) << "music plays once unless asked to loop";
    EXPECT_EQ(r[5].call, eng::AudioCall::StopAll);
    EXPECT_EQ(r[5].time, 2);
}

}  // namespace
