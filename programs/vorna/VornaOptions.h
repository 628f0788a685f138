#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of the desktop game.
struct VornaOptions {
    std::string assets;  // the asset folder; empty for the one next to the program
    std::string server;  // the game server's base address
    std::string script;  // a scripted run's file; empty for play
    std::string font;    // the font file; empty for the default
    int startMap = -1;   // a testing aid: the map to open with a new game; -1 the logo
    bool help = false;
};

// The local game server on this machine, as vorna-server listens by default.
inline constexpr const char* kDefaultServer = "http://127.0.0.1:8765";

// "--assets DIR", "--server URL", "--script FILE", "--font FILE",
// "--start-map N", "--help";
// nothing (with the reason in `error`) when the arguments are wrong.
std::optional<VornaOptions> parseVornaOptions(int argc, const char* const* argv, std::string& error);

std::string vornaUsage();

// The folders the game reads its assets from, searched in order: the files
// this build made ("built-assets" next to the program), then the asset folder
// (--assets, else "assets" next to the program). The built texts come first
// because their offset tables are compiled into this very program.
std::vector<std::string> assetFolders(const VornaOptions& options, const std::string& programFolder);
