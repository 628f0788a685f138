#pragma once

#include <string>

namespace eng {

// What plays sounds: the desktop back end, or the recording one in headless
// runs. Every call is made on the main thread.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void preloadEffect(const std::string& name) = 0;
    virtual void preloadMusic(const std::string& name) = 0;
    // Each call starts its own playback: two calls in one frame both sound.
    virtual void playEffect(const std::string& name) = 0;
    virtual void playMusic(const std::string& name, bool loop) = 0;
    // Effects and music alike.
    virtual void stopAll() = 0;
};

}  // namespace eng
