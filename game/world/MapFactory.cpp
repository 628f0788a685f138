/*
 * Expands the map layouts at compile time into two parallel tables, tile codes and object codes,
 * and answers lookups on them. The lookups hand out pointers into writable copies, so a change
 * made through one stays until resetMaps copies the constant tables back.
 */
#include "world/MapFactory.h"

#include "world/MapRows.h"

namespace {

using MapGrid = std::array<MapFactory::MapRow, MapFactory::kMapRows>;

constexpr bool isUsed(int map, int column) {
    // The column test must come first: a layout has two cells fewer than a row, so the last two
    // columns are always filled as unused.
    return column < kMaxMapColumns && kMapLayouts[map].cells[column].used;
}

// Columns after a row's last cell hold the end mark: tile 0, nothing on it.
constexpr MapGrid buildGrid(bool tiles) {
    MapGrid grid{};
    for (int map = 0; map < MapFactory::kMapRows; ++map) {
        for (int column = 0; column < kMapRowColumns; ++column) {
            if (isUsed(map, column)) {
                const MapCell& cell = kMapLayouts[map].cells[column];
                grid[map][column] = tiles ? cell.tile : cell.object;
            } else {
                grid[map][column] = tiles ? 0 : MapObjectCode::kNothing;
            }
        }
    }
    return grid;
}

constexpr MapGrid kPristineTiles = buildGrid(true);
constexpr MapGrid kPristineObjects = buildGrid(false);

bool hasRow(int map) {
    return map >= 0 && map < MapFactory::kMapRows;
}

}  // namespace

MapGrid MapFactory::mapTile = kPristineTiles;
MapGrid MapFactory::mapObject = kPristineObjects;

int* MapFactory::getMapTile(int map) {
    return hasRow(map) ? mapTile[map].data() : nullptr;
}

int* MapFactory::getMapObject(int map) {
    return hasRow(map) ? mapObject[map].data() : nullptr;
}

int MapFactory::getMapBackgroud(int map) {
    return map >= 0 && map < mapCount ? backGrounds[map] : 0;
}

int MapFactory::isRoom(int map) {
    // Map 0 is answered before the search, since the zeros that pad roomTable would match it.
    if (map <= 0) return 0;
    for (int room : roomTable) {
        if (room == map) return 1;
    }
    return 0;
}

int MapFactory::getMapLength(int map) {
    const int* row = getMapTile(map);
    if (row == nullptr) return 0;
    for (int column = 0; column + 1 < kMapRowColumns; ++column) {
        // One zero alone does not end the row: codes 5, 0, 7, 0, 0 give a length of 3.
        if (row[column] == 0 && row[column + 1] == 0) return column;
    }
    return kMapRowColumns;
}

void MapFactory::resetMaps() {
    mapTile = kPristineTiles;
    mapObject = kPristineObjects;
}
