/*
 * Holds the one audio backend, starting with a RecordingAudio.
 */
#include "eng/audio/Audio.h"

#include "eng/audio/RecordingAudio.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudio>();
    return backend;
}
}  // namespace

AudioBackend& Audio::backend() {
    return *installed();
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null installs a fresh recorder, so backend() can dereference without a check. References
    // obtained earlier end with the replaced backend.
    installed() = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
}

RecordingAudio* recordingAudio() {
    return dynamic_cast<RecordingAudio*>(installed().get());
}

}  // namespace eng
