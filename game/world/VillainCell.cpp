/*
 * Overwrites the last column of a map's tile and object rows and later puts back what was there. A
 * shared list holds at most one record per map, and the covered tile is also copied into a story
 * word. Restoring uses the record if there is one and otherwise the word.
 */
#include "world/VillainCell.h"

#include <algorithm>

#include "data/StoryWords.h"
#include "data/VCore.h"
#include "world/MapFactory.h"
#include "world/MapObjectCode.h"

std::vector<VillainCell::Cell> VillainCell::cells;

void VillainCell::Place(int map) {
    int* tiles = MapFactory::getMapTile(map);
    const int column = MapFactory::getMapLength(map) - 1;
    if (!tiles || column < 0) return;
    auto cell = std::find_if(cells.begin(), cells.end(), [map](const Cell& c) { return c.map == map; });
    // A villain put where one still stands covers the first one's tile.
    if (cell == cells.end()) cell = cells.insert(cells.end(), Cell{map, column, tiles[column]});
    // If tile 5 was covered and the same map is used again, the word still gets 5, because the
    // record's tile is written and not the 230 now in the row.
    VCore::RamStory[RamWord::BountyMapCode] = cell->tile;
    tiles[cell->column] = kTile;
    MapFactory::getMapObject(map)[cell->column] = kPerson;
}

void VillainCell::Restore(int map) {
    int* tiles = MapFactory::getMapTile(map);
    int* objects = MapFactory::getMapObject(map);
    if (!tiles) return;
    auto cell = std::find_if(cells.begin(), cells.end(), [map](const Cell& c) { return c.map == map; });
    if (cell != cells.end()) {
        tiles[cell->column] = cell->tile;
        objects[cell->column] = MapObjectCode::kNothing;
        cells.erase(cell);
        return;
    }
    const int column = MapFactory::getMapLength(map) - 1;
    if (column < 0 || objects[column] != kPerson) return;
    tiles[column] = VCore::RamStory[RamWord::BountyMapCode];
    objects[column] = MapObjectCode::kNothing;
}

void VillainCell::RestoreAll() {
    while (!cells.empty()) Restore(cells.back().map);
}

void VillainCell::Reset() {
    cells.clear();
}
