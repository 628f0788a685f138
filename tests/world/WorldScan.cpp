/*
 * Turns the map factory's rows of tiles and objects into column records and answers questions of
 * place from them. The records come in ascending order of map and then column, and the searches
 * for a blocker or a person rely on this to return the first match. Nothing is cached, so each
 * call reads the rows again. A failed search gives a marker value instead of an error, and the
 * caller has to check for it.
 */
#include "WorldScan.h"

#include <sstream>

#include "data/VLevel.h"

namespace world {

std::vector<WorldColumn> columnsOf(int map) {
    std::vector<WorldColumn> out;
    const int* tiles = MapFactory::getMapTile(map);
    const int* objects = MapFactory::getMapObject(map);
    const int length = MapFactory::getMapLength(map);
    // Stops at the map's length, so the unused tail of a row never becomes a column.
    for (int c = 0; c < length; ++c) out.push_back({map, c, tiles[c], objects[c]});
    return out;
}

std::vector<WorldColumn> allColumns() {
    std::vector<WorldColumn> out;
    for (int map = 0; map < kMaps; ++map) {
        const std::vector<WorldColumn> row = columnsOf(map);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::string at(int map, int column) {
    std::ostringstream s;
    s << "map " << map << " column " << column;
    return s.str();
}

std::string at(const WorldColumn& c) {
    return at(c.map, c.column);
}

int areaOf(int map) {
    // Towns with the maps that follow them up to the next area.
    struct Range {
        // Both ends are inclusive: map 25 gives 23, while 18 to 22 and 38 to 43 fall between
        // ranges and give -1.
        int first, last, town;
    };
    static const Range ranges[] = {{0, 17, 0},   {23, 30, 23}, {31, 37, 31}, {44, 53, 44},
                                   {54, 58, 54}, {59, 63, 59}, {64, 72, 64}, {73, 78, 73},
                                   {79, 86, 79}, {87, 88, 87}, {89, 90, 89}};
    for (const Range& r : ranges) {
        if (map >= r.first && map <= r.last) return r.town;
    }
    return -1;
}

bool isTown(int map) {
    for (int town : VLevel::Mapids) {
        if (town == map) return true;
    }
    return false;
}

std::set<int> villainMaps() {
    std::set<int> maps;
    for (int region = 0; region < VLevel::BadManRegions; ++region) {
        for (int i = 0; i < VLevel::GetBadManMapLength(region); ++i)
            maps.insert(VLevel::badmanmap[region][i]);
    }
    return maps;
}

int firstBlockingColumn(int map) {
    for (const WorldColumn& c : columnsOf(map)) {
        if (MapObjectCode::kind(c.object) == MapObjectKind::BlockingPerson) return c.column;
    }
    // One past the last column, so without a blocker every column counts as lying before the gate.
    return MapFactory::getMapLength(map);
}

WorldColumn findPerson(int person) {
    for (const WorldColumn& c : allColumns()) {
        if (MapObjectCode::person(c.object) == person) return c;
    }
    // Map -1 matches no real map, so comparisons with an expected map fail cleanly.
    return {-1, -1, 0, MapObjectCode::kNothing};
}

}  // namespace world
