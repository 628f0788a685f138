/*
 * Passes the game's sound requests to the engine, which handles effects and music through separate
 * calls; preloading takes its file names from the shared sound list.
 */
#include "data/SoundManager.h"

#include "data/SoundFiles.h"
#include "eng/audio/Audio.h"

void SoundManager::Init() {
    eng::Audio::preloadMusic(kBattleMusicFile);
    for (const char* effect : kSoundEffectFiles) eng::Audio::preloadEffect(effect);
}

void SoundManager::Play(const std::string& file) {
    eng::Audio::playEffect(file);
}

void SoundManager::PlayMusic(const std::string& file) {
    eng::Audio::playMusic(file, false);
}

void SoundManager::StopAll() {
    eng::Audio::stopAll();
}
