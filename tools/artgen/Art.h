#pragma once

#include <string>

namespace artgen {

// Each writer puts its pictures under the asset folder; false (with a message
// on stderr) when a file cannot be written.
bool writeTiles(const std::string& tableFile, const std::string& assetDir);
bool writeLogo(const std::string& assetDir);
// The title scene's cover, dragon, title word, hero and enter button.
bool writeTitlePictures(const std::string& assetDir);
bool writeBackgrounds(const std::string& assetDir);
bool writeUiPictures(const std::string& assetDir);
bool writeGamePictures(const std::string& assetDir);
bool writeBattlePictures(const std::string& assetDir);
// The login, role and attribute forms of a new character.
bool writeFormPictures(const std::string& assetDir);
// The player's eight figures: npc/<number>/skeleton.xml, texture.xml and texture.png.
bool writeFigures(const std::string& assetDir);
// The tones as 16-bit mono WAV files named like their mp3 counterparts.
bool writeTones(const std::string& toneDir);

}  // namespace artgen
