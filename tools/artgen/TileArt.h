#pragma once

#include <string>

#include "Canvas.h"
#include "Rng.h"
#include "TileTable.h"

namespace artgen {

// True when a tile's label names the word: painters vary a kind by it.
inline bool has(const std::string& label, const char* word) {
    return label.find(word) != std::string::npos;
}

// Each kind of map tile has its own painter; all draw on a canvas of the row's
// size with the thing standing on the bottom edge, centred.
void drawPerson(Canvas& c, const TileRow& row, Rng& rng);
void drawBuilding(Canvas& c, const TileRow& row, Rng& rng);  // house, shop, hall, tower
void drawGate(Canvas& c, const TileRow& row, Rng& rng);      // gate, door, road, wall
void drawNature(Canvas& c, const TileRow& row, Rng& rng);    // tree, pine, bamboo, bush, rock
void drawObject(Canvas& c, const TileRow& row, Rng& rng);    // sign, stele, well, lantern, rack, altar, chest
void drawFurniture(Canvas& c, const TileRow& row,
                   Rng& rng);  // table, chair, bed, shelf, cabinet, screen, stove, plant

// Picks the painter by kind; false for a kind no painter knows.
bool drawTile(Canvas& c, const TileRow& row);
bool isKnownKind(const std::string& kind);

}  // namespace artgen
