#pragma once

#include <array>

#include "world/MapObjectCode.h"
#include "world/MapTileCode.h"

// Columns of every tile and object row; the row lookups never read past them.
constexpr int kMapRowColumns = 128;

// The world's 91 side-scrolling maps as tables compiled into the program.
// The tile and object rows are writable: the bounty errand puts the roaming
// villain into one cell and the end of his fight takes him out again.
class MapFactory {
  public:
    static constexpr int kMapRows = 91;
    using MapRow = std::array<int, kMapRowColumns>;

    static std::array<MapRow, kMapRows> mapTile;
    static std::array<MapRow, kMapRows> mapObject;
    // Background picture "bg/%d.png" per map; entries past the last map are 0.
    static const int backGrounds[128];
    // The indoor maps, then zeros.
    static const int roomTable[128];
    // Size of the per-map lists above. The row lookups test the real number
    // of rows instead, so that ids 91..127 find no row rather than reading past it.
    static constexpr int mapCount = 128;

    // The map's rows, or nullptr for any id outside 0..90.
    static int* getMapTile(int map);
    static int* getMapObject(int map);
    // 0 for ids outside the list.
    static int getMapBackgroud(int map);
    static int isRoom(int map);
    // Columns before the row's end mark (two zero tile codes); 128 without
    // a mark, 0 for a map that has no row.
    static int getMapLength(int map);

    // Puts every tile and object row back to its compiled value.
    static void resetMaps();
};
