#pragma once

#include <string>

// Sound playback for the whole game, on the engine's audio engine.
class SoundManager {
  public:
    // Preloads the battle music and the effects; the logo scene calls it once.
    static void Init();
    // An effect, once (no loop, normal pitch, centred, full gain).
    static void Play(const std::string& file);
    // Background music, once and not looped.
    static void PlayMusic(const std::string& file);
    // Every effect and the music.
    static void StopAll();
};
