#pragma once

#include <memory>
#include <string>

#include "eng/audio/AudioBackend.h"

namespace eng::sdl {

// Sound through SDL2_mixer, files read from the asset folder. A sound whose
// file is missing or unreadable is skipped without a word; a machine without
// a sound device plays nothing and the game goes on.
class SdlAudio : public AudioBackend {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A sound device was opened.
    bool isOpen() const;

    void preloadEffect(const std::string& name) override;
    void preloadMusic(const std::string& name) override;
    void playEffect(const std::string& name) override;
    void playMusic(const std::string& name, bool loop) override;
    void stopAll() override;

    // How many sounds are loaded (for tests and memory figures).
    std::size_t loadedCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::sdl
