/*
 * Stores audio calls as records that can be counted and listed afterwards.
 */
#include "eng/audio/RecordingAudio.h"

namespace eng {

void RecordingAudio::add(AudioCall call, const std::string& name, bool loop) {
    // Without a clock the time is recorded as 0.
    records_.push_back(Record{call, name, loop, clock_ ? clock_() : 0.0});
}

// An empty name matches calls of that kind under any name.
int RecordingAudio::count(AudioCall call, const std::string& name) const {
    int n = 0;
    for (const auto& r : records_)
        if (r.call == call && (name.empty() || r.name == name)) ++n;
    return n;
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
    std::vector<std::string> names;
    for (const auto& r : records_)
        if (r.call == AudioCall::PlayEffect) names.push_back(r.name);
    return names;
}

}  // namespace eng
