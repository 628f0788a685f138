#include <gtest/gtest.h>

#include <map>
#include <set>

#include "GameTest.h"
#include "WorldScan.h"
#include "data/VLevel.h"

namespace {

using world::at;

class WorldShapeTest : public GameTest {};

const std::set<int> kGapWidths = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11,  12,  13,  16,  18, 20,
                                  29, 30, 32, 40, 48, 64, 80, 85, 96, 128, 160, 192, 240, 255};
// Offset bytes: the sizes 0..96 lowered, and raised ones with bit 7 set (0x80 is minus zero).
const std::set<int> kOffsetBytes = {0, 8, 16, 21, 32, 48, 64, 74, 80, 0x80, 0x95, 0xA0, 0xB0, 0xC0, 0xE0};
const std::set<int> kPictureZeroMaps = {9, 18, 19, 21, 31, 39, 41, 42, 44, 59, 64, 73, 79};
// Pictures the logo scene does not preload; only the story-reached valley
// and village use them, so ordinary map changes never wait for a file.
const std::set<int> kLatePictureMaps = {87, 88, 89, 90};

TEST_F(WorldShapeTest, EveryRowEndsInsideItsColumnsWithNothingAfterTheMark) {
    int total = 0;
    for (int map = 0; map < world::kMaps; ++map) {
        const int length = MapFactory::getMapLength(map);
        EXPECT_GE(length, 2) << "map " << map;
        EXPECT_LE(length, 69) << "map " << map;
        total += length;
        const int* tiles = MapFactory::getMapTile(map);
        const int* objects = MapFactory::getMapObject(map);
        for (int c = length; c < kMapRowColumns; ++c) {
            // A zero too early would cut the row short and leave columns behind the mark.
            EXPECT_EQ(tiles[c], 0) << at(map, c) << " lies behind the end mark";
            EXPECT_EQ(objects[c], MapObjectCode::kNothing) << at(map, c) << " lies behind the end mark";
        }
    }
    EXPECT_EQ(total, 1464);
}

TEST_F(WorldShapeTest, TileCodesUseOnlyTheKnownWidthsOffsetsAndPictures) {
    std::set<int> widths, offsets, pictures;
    std::map<int, std::set<int>> lateMaps;
    for (const WorldColumn& c : world::allColumns()) {
        if (MapTileCode::isGap(c.tile)) {
            EXPECT_EQ(c.tile & ~0xFF, MapTileCode::kGapMarker) << at(c) << " is no plain gap code";
            EXPECT_TRUE(kGapWidths.count(MapTileCode::gapWidth(c.tile))) << at(c) << " gap width";
            widths.insert(MapTileCode::gapWidth(c.tile));
            continue;
        }
        EXPECT_EQ(c.tile >> 16, 0) << at(c) << " has high bits set";
        const int picture = MapTileCode::picture(c.tile);
        EXPECT_LE(picture, 235) << at(c);
        EXPECT_TRUE(kOffsetBytes.count(MapTileCode::offsetByte(c.tile))) << at(c) << " offset";
        offsets.insert(MapTileCode::offsetByte(c.tile));
        pictures.insert(picture);
        if (picture >= 229) lateMaps[picture].insert(c.map);
    }
    EXPECT_EQ(widths, kGapWidths);
    EXPECT_EQ(offsets, kOffsetBytes);
    EXPECT_EQ(pictures.size(), 216u);
    for (const auto& [picture, maps] : lateMaps) {
        for (int map : maps)
            EXPECT_TRUE(kLatePictureMaps.count(map)) << "picture " << picture << " in map " << map;
    }
    // The bounty villain's picture stays his own.
    EXPECT_FALSE(lateMaps.count(230));
}

TEST_F(WorldShapeTest, PictureZeroStandsInsideExactlyTheKnownMaps) {
    const std::set<int> villain = world::villainMaps();
    std::set<int> found;
    for (const WorldColumn& c : world::allColumns()) {
        if (c.tile != 0) continue;
        found.insert(c.map);
        const int length = MapFactory::getMapLength(c.map);
        EXPECT_GT(c.column, 0) << at(c) << ": picture 0 at the start of the row";
        EXPECT_LT(c.column, length - 1) << at(c) << ": picture 0 at the end of the row";
        EXPECT_FALSE(villain.count(c.map)) << at(c) << ": the villain's cell is found by the row length";
    }
    EXPECT_EQ(found, kPictureZeroMaps);
}

// The bounty names the villain's area by the town of its region, so every
// map of a region lies in that town's area.
TEST_F(WorldShapeTest, VillainRegionsLieInTheTownsTheBountyNames) {
    for (int region = 0; region < VLevel::BadManRegions; ++region) {
        for (int i = 0; i < VLevel::GetBadManMapLength(region); ++i) {
            const int map = VLevel::badmanmap[region][i];
            EXPECT_EQ(world::areaOf(map), VLevel::Mapids[region])
                << "map " << map << " of region " << region << " " << VLevel::MapName[region];
        }
    }
}

TEST_F(WorldShapeTest, VillainMapsEndWithAnEmptyColumn) {
    for (int map : world::villainMaps()) {
        ASSERT_NE(MapFactory::getMapTile(map), nullptr) << "map " << map;
        const int last = MapFactory::getMapLength(map) - 1;
        EXPECT_EQ(MapFactory::getMapObject(map)[last], MapObjectCode::kNothing)
            << at(map, last) << ": the villain would cover something";
    }
}

}  // namespace
