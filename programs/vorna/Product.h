#pragma once

// What makes this program the game rather than any program on the engine;
// the engine is told these, it never knows them.
namespace product {

// The game's folder under the user's data home (the game server's too).
inline constexpr const char* kDataFolder = "vorna";
// The environment variable that names a font file.
inline constexpr const char* kFontVariable = "VORNA_FONT";
// The Debian package whose font the game draws its texts with.
inline constexpr const char* kFontPackage = "fonts-wqy-microhei";
// The window's size at start, in screen units.
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

}  // namespace product
