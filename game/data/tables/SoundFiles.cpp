/*
 * Gives the battle music and the seven sound effects their file paths.
 */
#include "data/SoundFiles.h"

const char* const kBattleMusicFile = "audio/battle.mp3";

const char* const kSoundEffectFiles[7] = {
    "audio/button.mp3", "audio/end.mp3",   "audio/hit.mp3", "audio/lingqu.mp3",
    "audio/pickup.mp3", "audio/popup.mp3", "audio/win.mp3",
};
