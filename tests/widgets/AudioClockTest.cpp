#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/audio/Audio.h"
#include "eng/audio/RecordingAudio.h"

namespace {

using AudioClock = WidgetScene;

// A fresh engine records from nothing, stamped with the engine clock.
TEST_F(AudioClock, RecordsAreStampedWithEngineTime) {
    eng::RecordingAudio* rec = eng::recordingAudio();
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->records().empty());
    tk::advance(1.5);
    eng::Audio::playEffect("audio/popup.mp3");
    eng::Audio::playEffect("audio/popup.mp3");
    ASSERT_EQ(rec->records().size(), 2u);
    EXPECT_NEAR(rec->records()[1].time, 1.5, 1e-6);
}

}  // namespace
