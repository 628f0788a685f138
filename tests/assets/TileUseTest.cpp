// Each picture must look like what the maps use it for: people where a
// person stands, a touchable object where an event is, a way out at an exit.
#include <gtest/gtest.h>

#include <set>

#include "AssetFiles.h"
#include "world/MapFactory.h"

namespace {

const std::set<std::string> kObjects{"sign", "stele", "well", "lantern", "rack", "altar", "chest"};
const std::set<std::string> kWays{"gate", "door", "road"};
const std::set<std::string> kBuildings{"house", "shop", "hall", "tower"};

std::string where(int map, int column) {
    return "map " + std::to_string(map) + " column " + std::to_string(column);
}

TEST(TileUse, PicturesFitWhatTheMapColumnsAre) {
    auto rows = asset_check::readTileTable(std::string(VORNA_SOURCE_DIR) + "/assets-src/tiles.tsv");
    ASSERT_EQ(rows.size(), 236u);
    for (int map = 0; map < MapFactory::kMapRows; ++map) {
        const int* tiles = MapFactory::getMapTile(map);
        const int* objects = MapFactory::getMapObject(map);
        for (int i = 0; i < MapFactory::getMapLength(map); ++i) {
            if (MapTileCode::isGap(tiles[i])) continue;
            const std::string& kind = rows[MapTileCode::picture(tiles[i])].kind;
            const int code = objects[i];
            switch (MapObjectCode::kind(code)) {
                case MapObjectKind::Person:
                case MapObjectKind::BlockingPerson:
                    EXPECT_EQ(kind, "person") << where(map, i);
                    break;
                case MapObjectKind::Event:
                    EXPECT_TRUE(kObjects.count(kind)) << where(map, i) << " shows " << kind;
                    break;
                case MapObjectKind::Nothing:
                    break;
                default: {
                    // From the street a house is its own way in; inside, only doors lead on.
                    const int to = MapObjectCode::exitMap(code);
                    const bool intoRoom = !MapFactory::isRoom(map) && to > 0 && MapFactory::isRoom(to);
                    EXPECT_TRUE(kWays.count(kind) || (intoRoom && kBuildings.count(kind)))
                        << where(map, i) << " shows " << kind;
                }
            }
        }
    }
}

TEST(TileUse, TheRoamingVillainAndTheRoomDoorHaveTheirPictures) {
    auto rows = asset_check::readTileTable(std::string(VORNA_SOURCE_DIR) + "/assets-src/tiles.tsv");
    ASSERT_EQ(rows.size(), 236u);
    EXPECT_EQ(rows[230].kind, "person");
    EXPECT_EQ(rows[67].kind, "door");
}

}  // namespace
