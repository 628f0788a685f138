#pragma once

#include <string>
#include <vector>

// The game's real assets as the game reads them: the files this build made
// (the packed texts, default/N.bin), then the checked-in ones. A test that
// shows the game's texts needs both: eng::Assets::setRoots(gameAssetFolders());
// VORNA_ASSET_DIR alone is the checked-in folder, which holds no texts.
inline std::vector<std::string> gameAssetFolders() {
    return {VORNA_BUILT_ASSET_DIR, VORNA_ASSET_DIR};
}
