#pragma once

#include <string>
#include <vector>

namespace artgen {

// One row of assets-src/tiles.tsv: what a map tile picture shows and its size.
struct TileRow {
    int id = 0;
    std::string kind;
    int width = 0;
    int height = 0;
    std::string label;
};

// Reads the table; on a malformed line sets `error` and returns what was read so far.
std::vector<TileRow> readTileTable(const std::string& path, std::string& error);

}  // namespace artgen
