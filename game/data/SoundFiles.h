#pragma once

// The sounds SoundManager::Init preloads, in preload order after the music.
extern const char* const kBattleMusicFile;
extern const char* const kSoundEffectFiles[7];
