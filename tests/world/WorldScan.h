#pragma once

#include <set>
#include <string>
#include <vector>

#include "world/MapFactory.h"

// Walks the compiled world column by column so that every check can name
// the map and column it trips over.
struct WorldColumn {
    int map;
    int column;
    int tile;
    int object;
};

namespace world {

constexpr int kMaps = MapFactory::kMapRows;
// The maze guardian is met on the hidden path, never on a map.
constexpr int kMazeGuardian = 147;

std::vector<WorldColumn> columnsOf(int map);
std::vector<WorldColumn> allColumns();
std::string at(const WorldColumn& c);
std::string at(int map, int column);

// The town a map belongs to (itself for a town), or -1 for the roads and
// the huts beside them.
int areaOf(int map);
bool isTown(int map);
// Every map the villain of the bounty errand can be sent to.
std::set<int> villainMaps();

// Column of the first blocking person of the map, or the map's length.
int firstBlockingColumn(int map);
// Column where the person stands as a person or blocker; -1 when absent.
WorldColumn findPerson(int person);

}  // namespace world
