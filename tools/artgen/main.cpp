// artgen SOURCE_DIR ASSET_DIR TONE_DIR
// Draws every placeholder picture into ASSET_DIR (tiles from SOURCE_DIR/tiles.tsv)
// and writes the sound tones as WAV files into TONE_DIR for encoding.
#include <cstdio>
#include <string>

#include "Art.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen SOURCE_DIR ASSET_DIR TONE_DIR\n");
        return 2;
    }
    std::string source = argv[1], assets = argv[2], tones = argv[3];
    bool ok = artgen::writeTiles(source + "/tiles.tsv", assets) && artgen::writeLogo(assets) &&
              artgen::writeTitlePictures(assets) && artgen::writeBackgrounds(assets) &&
              artgen::writeUiPictures(assets) && artgen::writeGamePictures(assets) &&
              artgen::writeBattlePictures(assets) && artgen::writeFormPictures(assets) &&
              artgen::writeFigures(assets) && artgen::writeTones(tones);
    return ok ? 0 : 1;
}
