#pragma once

#include <memory>
#include <string>

#include "eng/audio/AudioBackend.h"

namespace eng {

// The game's one audio engine. Until a back end is installed, sounds go to a
// RecordingAudio, so headless runs can check what would have played.
class Audio {
  public:
    static AudioBackend& backend();
    // Installs a back end; null puts a fresh recording one back.
    static void setBackend(std::unique_ptr<AudioBackend> backend);

    static void preloadEffect(const std::string& name) { backend().preloadEffect(name); }
    static void preloadMusic(const std::string& name) { backend().preloadMusic(name); }
    static void playEffect(const std::string& name) { backend().playEffect(name); }
    static void playMusic(const std::string& name, bool loop = false) { backend().playMusic(name, loop); }
    static void stopAll() { backend().stopAll(); }
};

}  // namespace eng
