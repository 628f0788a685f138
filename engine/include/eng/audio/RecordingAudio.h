#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/audio/AudioBackend.h"

namespace eng {

enum class AudioCall { PreloadEffect, PreloadMusic, PlayEffect, PlayMusic, StopAll };

// The headless back end: plays nothing and keeps every call with the time it
// was made, so tests can ask which sounds played and how often.
class RecordingAudio : public AudioBackend {
  public:
    struct Record {
        AudioCall call;
        std::string name;  // empty for StopAll
        bool loop;
        double time;  // seconds, from the clock
    };
    using Clock = std::function<double()>;

    // The clock the records are stamped with; the director installs its own.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    void preloadEffect(const std::string& name) override { add(AudioCall::PreloadEffect, name); }
    void preloadMusic(const std::string& name) override { add(AudioCall::PreloadMusic, name); }
    void playEffect(const std::string& name) override { add(AudioCall::PlayEffect, name); }
    void playMusic(const std::string& name, bool loop) override { add(AudioCall::PlayMusic, name, loop); }
    void stopAll() override { add(AudioCall::StopAll, ""); }

    const std::vector<Record>& records() const { return records_; }
    // How often a call was made (with this name, unless name is empty).
    int count(AudioCall call, const std::string& name = "") const;
    // The names played as effects, in order.
    std::vector<std::string> effectsPlayed() const;
    void clear() { records_.clear(); }

  private:
    void add(AudioCall call, const std::string& name, bool loop = false);

    Clock clock_;
    std::vector<Record> records_;
};

// The installed back end when it is the recording one, else null.
RecordingAudio* recordingAudio();

}  // namespace eng
