#pragma once

#include <string>
#include <vector>

// The game's real assets as the game reads them: the files this build made
// (the packed texts), then the checked-in ones.
inline std::vector<std::string> gameAssetFolders() {
    return {VORNA_BUILT_ASSET_DIR, VORNA_ASSET_DIR};
}
