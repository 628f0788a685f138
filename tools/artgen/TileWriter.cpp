/*
 * Turns the tile table into one PNG per row, named by id. A bad table line stops it before any
 * tile is drawn; a bad row or failed write stops it midway, leaving earlier tiles on disk.
 */
#include <cstdio>

#include "Art.h"
#include "Png.h"
#include "TileArt.h"

namespace artgen {

bool writeTiles(const std::string& tableFile, const std::string& assetDir) {
    std::string error;
    std::vector<TileRow> rows = readTileTable(tableFile, error);
    if (!error.empty()) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return false;
    }
    for (const TileRow& row : rows) {
        // Checked first, so drawTile knows the kind below and its result can be ignored.
        if (row.width <= 0 || row.height <= 0 || !isKnownKind(row.kind)) {
            std::fprintf(stderr, "artgen: tile %d: bad size or unknown kind '%s'\n", row.id,
                         row.kind.c_str());
            return false;
        }
        Canvas canvas(row.width, row.height, 3);
        drawTile(canvas, row);
        std::string path = assetDir + "/tile/" + std::to_string(row.id) + ".png";
        if (!writePng(canvas, path)) return false;
    }
    return true;
}

}  // namespace artgen
