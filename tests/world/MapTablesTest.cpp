/*
 * Pins down the integer codes and tables that maps are built from. One part decodes and encodes
 * tile and object codes by value alone; the other reads the tables through MapFactory's lookups
 * and compares them with expected lengths, rooms, backgrounds and two complete rows. Tile and
 * object rows run in parallel, so one column number selects a picture or gap and what stands
 * there. The lookups read the same static tables that some tests write to, so a written cell shows
 * at once in later lookups and stays until the tables are reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "world/MapFactory.h"

namespace {

// One tile code with its expected decoding. The width counts only when gap is true; picture and
// offset are compared for gaps as well.
struct TileCase {
    int code;
    bool gap;
    int width;
    int picture;
    int offset;
};

// A picture code holds the picture in its low byte and the offset in the byte above, as a sign bit
// and seven bits of size. 0xA029 splits into 0xA0 and 0x29: sign set, size 0x20, so offset -32 on
// picture 41.
TEST(MapTileCodeTest, DecodesGapsPicturesAndSignedOffsets) {
    const TileCase cases[] = {
        {0x0F000030, true, 48, 0x30, 0},                               // gap 48
        {0x0F0000FF, true, 255, 0xFF, 0}, {0x2035, false, 0, 53, 32},  // picture 53 lowered by 32
        {0x8009, false, 0, 9, 0},                                      // minus zero is 0
        {0xA029, false, 0, 41, -32},      {0xE00A, false, 0, 10, -96},
        {0x7F01, false, 0, 1, 127},       {0, false, 0, 0, 0},  // picture 0 is a real column
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c.code);
        EXPECT_EQ(MapTileCode::isGap(c.code), c.gap);
        // Picture rows carry width 0 as a filler, so it is not compared. A gap's width and picture
        // number come from the same low bits: gap 48 also reads as picture 0x30. Callers therefore
        // have to ask isGap before trusting picture.
        if (c.gap) {
            EXPECT_EQ(MapTileCode::gapWidth(c.code), c.width);
        }
        EXPECT_EQ(MapTileCode::picture(c.code), c.picture);
        EXPECT_EQ(MapTileCode::offset(c.code), c.offset);
    }
}

TEST(MapTileCodeTest, EncodesWhatItDecodes) {
    EXPECT_EQ(MapTileCode::gap(48), 0x0F000030);
    EXPECT_EQ(MapTileCode::pictureCode(53, 32), 0x2035);
    EXPECT_EQ(MapTileCode::pictureCode(41, -32), 0xA029);
    // An int has no negative zero, so this code needs a marker of its own. It decodes to plain 0,
    // and encoding that 0 again would give 9 instead of 0x8009.
    EXPECT_EQ(MapTileCode::pictureCode(9, MapTileCode::kMinusZero), 0x8009);
    EXPECT_EQ(MapTileCode::pictureCode(0, 0), 0);
    // Seven bits of size limit the offset to 127 either way. Picture 200 has the top bit of its
    // byte set, so a picture spilling into the sign or size would show here.
    for (int offset = -127; offset <= 127; ++offset) {
        EXPECT_EQ(MapTileCode::offset(MapTileCode::pictureCode(200, offset)), offset);
    }
}

// One object code with its expected decoding; -1 means the code has no such part.
struct ObjectCase {
    int code;
    MapObjectKind kind;
    int person;
    int event;
    int map;
};

// The cases sit on the borders between ranges: people up to 254, nothing at 255, events from 256,
// blocking people from 512. Negative codes are exits: -254 is the last near one, and from -256
// down the map is -code - 256, so -274 leads to map 18. The home code -65535 has to be recognised
// before that formula, which would give 65279.
TEST(MapObjectCodeTest, DecodesEveryKind) {
    using K = MapObjectKind;
    const ObjectCase cases[] = {
        {255, K::Nothing, -1, -1, -1},
        {0, K::Person, 0, -1, -1},
        {156, K::Person, 156, -1, -1},
        {254, K::Person, 254, -1, -1},
        {256, K::Event, -1, 0, -1},
        {267, K::Event, -1, 11, -1},
        {511, K::Event, -1, 255, -1},
        {512 + 41, K::BlockingPerson, 41, -1, -1},
        {512 + 178, K::BlockingPerson, 178, -1, -1},
        {-1, K::NearExit, -1, -1, 1},
        {-254, K::NearExit, -1, -1, 254},
        {-255, K::BackExit, -1, -1, -1},
        {-256, K::FarExit, -1, -1, 0},
        {-274, K::FarExit, -1, -1, 18},
        {-65535, K::HomeExit, -1, -1, 0},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        EXPECT_EQ(MapObjectCode::kind(c.code), c.kind);
        EXPECT_EQ(MapObjectCode::person(c.code), c.person);
        EXPECT_EQ(MapObjectCode::event(c.code), c.event);
        EXPECT_EQ(MapObjectCode::exitMap(c.code), c.map);
        // The back exit is an exit too, though its map is -1, so exitMap alone can't tell whether
        // a code is an exit.
        EXPECT_EQ(MapObjectCode::isExit(c.code), c.code < 0);
    }
}

// Negating map 0 gives 0, which is the code of person 0, hence the separate home code. Far exits
// need none, as their 256 keeps map 0 apart.
TEST(MapObjectCodeTest, NearExitToTheStartingTownUsesTheHomeCode) {
    EXPECT_EQ(MapObjectCode::nearExit(0), MapObjectCode::kHomeExit);
    EXPECT_EQ(MapObjectCode::nearExit(19), -19);
    EXPECT_EQ(MapObjectCode::farExit(18), -274);
    EXPECT_EQ(MapObjectCode::farExit(0), -256);
}

class MapFactoryTest : public GameTest {};

TEST_F(MapFactoryTest, LengthsCountUpToTheEndMark) {
    EXPECT_EQ(MapFactory::getMapLength(0), 36);
    EXPECT_EQ(MapFactory::getMapLength(1), 8);
    // Both hold picture 0 inside their rows; only two zeros in a row end them.
    EXPECT_EQ(MapFactory::getMapLength(9), 38);
    EXPECT_EQ(MapFactory::getMapLength(73), 51);
}

// The end mark needs two columns, so the search has to stop before reading past column 127. With
// zeros at 126 and 127 the pair just fits, and the length is the index of its first zero.
TEST_F(MapFactoryTest, LengthOfARowWithoutEndMarkStopsAtTheLastColumn) {
    int* row = MapFactory::getMapTile(5);
    for (int c = 0; c < kMapRowColumns; ++c) row[c] = MapTileCode::gap(1);
    EXPECT_EQ(MapFactory::getMapLength(5), 128);
    row[127] = 0;  // a single zero at the end is no mark
    EXPECT_EQ(MapFactory::getMapLength(5), 128);
    row[126] = 0;
    EXPECT_EQ(MapFactory::getMapLength(5), 126);
}

// Map 90 is the last one. A 0 from isRoom or getMapBackgroud does not reveal a missing map, since
// map 0 gives the same answers; the null rows and the length 0 do.
TEST_F(MapFactoryTest, LookupsOutsideTheWorldFindNothing) {
    for (int map : {-1, 91, 127, 128, 1000}) {
        SCOPED_TRACE(map);
        EXPECT_EQ(MapFactory::getMapTile(map), nullptr);
        EXPECT_EQ(MapFactory::getMapObject(map), nullptr);
        EXPECT_EQ(MapFactory::getMapLength(map), 0);
        EXPECT_EQ(MapFactory::isRoom(map), 0);
        EXPECT_EQ(MapFactory::getMapBackgroud(map), 0);
    }
    EXPECT_NE(MapFactory::getMapTile(90), nullptr);
    EXPECT_EQ(MapFactory::getMapTile(90), MapFactory::mapTile[90].data());
    EXPECT_EQ(MapFactory::getMapObject(90), MapFactory::mapObject[90].data());
}

// Every row is asked, so a room missing from the list fails just like one listed wrongly.
TEST_F(MapFactoryTest, RoomsAreExactlyTheIndoorMaps) {
    const std::vector<int> rooms = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 17, 20,
                                    24, 25, 26, 27, 29, 30, 32, 33, 34, 35, 37, 38, 43, 45, 46, 47,
                                    48, 49, 50, 52, 53, 55, 56, 58, 60, 61, 62, 63, 65, 66, 67, 68,
                                    70, 71, 72, 74, 75, 76, 77, 78, 80, 81, 82, 84, 85, 86, 88, 90};
    for (int map = 0; map < MapFactory::kMapRows; ++map) {
        const bool room = std::find(rooms.begin(), rooms.end(), map) != rooms.end();
        EXPECT_EQ(MapFactory::isRoom(map), room ? 1 : 0) << "map " << map;
    }
}

TEST_F(MapFactoryTest, BackgroundsFollowTheirAreas) {
    // map: picture, as runs of equal pictures
    const std::vector<std::pair<int, int>> runs = {
        {0, 0},   {1, 1},   {9, 0},   {10, 1},  {16, 2},  {17, 3},  {18, 4},  {20, 5},  {21, 6},  {22, 7},
        {23, 8},  {24, 9},  {28, 8},  {29, 9},  {31, 10}, {32, 11}, {36, 10}, {37, 11}, {38, 5},  {39, 6},
        {40, 19}, {41, 6},  {43, 5},  {44, 14}, {45, 15}, {51, 14}, {52, 15}, {54, 19}, {55, 20}, {57, 19},
        {58, 20}, {59, 21}, {60, 22}, {64, 23}, {65, 24}, {69, 23}, {70, 24}, {73, 16}, {74, 17}, {79, 12},
        {80, 13}, {83, 12}, {84, 13}, {87, 12}, {88, 13}, {89, 14}, {90, 15}, {91, 0}};
    // Each pair holds up to the next pair's map: {1, 1}, {9, 0} gives maps 1 to 8 picture 1. The
    // last pair only closes the run before it. Pairs must stay in ascending order, or the inner
    // loop skips maps unchecked.
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        for (int map = runs[i].first; map < runs[i + 1].first; ++map) {
            EXPECT_EQ(MapFactory::getMapBackgroud(map), runs[i].second) << "map " << map;
        }
    }
    // Read from the array itself, because the lookup answers 0 for these maps whatever the array
    // holds.
    for (int map = 91; map < 128; ++map) EXPECT_EQ(MapFactory::backGrounds[map], 0) << "map " << map;
}

// The map's (tile, object) columns, followed by the two-zero end mark.
void expectRow(int map, const std::vector<std::pair<int, int>>& cells) {
    // The map must exist, since the row pointers are used without a null check. The end mark is
    // read right behind the cells, so a row of 128 columns leaves room for at most 126.
    const int* tiles = MapFactory::getMapTile(map);
    const int* objects = MapFactory::getMapObject(map);
    for (size_t c = 0; c < cells.size(); ++c) {
        EXPECT_EQ(tiles[c], cells[c].first) << "map " << map << " column " << c;
        EXPECT_EQ(objects[c], cells[c].second) << "map " << map << " column " << c;
    }
    EXPECT_EQ(tiles[cells.size()], 0) << "map " << map;
    EXPECT_EQ(tiles[cells.size() + 1], 0) << "map " << map;
}

// Small tile numbers are pictures with offset 0, and object 255 marks scenery that does nothing.
// {9, -274} is picture 9 as a far exit to map 18; {0x2035, 261} is picture 53, lowered by 32, with
// event 5.
TEST_F(MapFactoryTest, StartingTownAndFirstRoomAreAsDrawn) {
    // tile, object for each column
    const std::vector<std::pair<int, int>> town = {{MapTileCode::gap(48), 255},
                                                   {9, -274},
                                                   {MapTileCode::gap(48), 255},
                                                   {10, 256},
                                                   {MapTileCode::gap(64), 255},
                                                   {0x2035, 261},
                                                   {MapTileCode::gap(32), 255},
                                                   {16, -1},
                                                   {MapTileCode::gap(16), 255},
                                                   {52, 255},
                                                   {2, -9},
                                                   {MapTileCode::gap(16), 255},
                                                   {0xA029, 255},
                                                   {MapTileCode::gap(48), 255},
                                                   {32, -2},
                                                   {MapTileCode::gap(32), 255},
                                                   {32, -3},
                                                   {MapTileCode::gap(32), 255},
                                                   {32, -4},
                                                   {MapTileCode::gap(48), 255},
                                                   {49, 255},
                                                   {MapTileCode::gap(16), 255},
                                                   {50, 255},
                                                   {MapTileCode::gap(16), 255},
                                                   {1, -16},
                                                   {MapTileCode::gap(64), 255},
                                                   {20, -5},
                                                   {MapTileCode::gap(16), 255},
                                                   {101, 32},
                                                   {MapTileCode::gap(48), 255},
                                                   {19, -6},
                                                   {MapTileCode::gap(16), 255},
                                                   {52, 255},
                                                   {MapTileCode::gap(48), 255},
                                                   {8, -19},
                                                   {MapTileCode::gap(48), 255}};
    const std::vector<std::pair<int, int>> room = {{MapTileCode::gap(48), 255},  {77, 255},
                                                   {MapTileCode::gap(32), 255},  {66, 255},
                                                   {MapTileCode::gap(240), 255}, {0x2093, 156},
                                                   {MapTileCode::gap(240), 255}, {MapTileCode::gap(1), 255}};
    expectRow(0, town);
    expectRow(1, room);
}

TEST_F(MapFactoryTest, ResetPutsAWrittenCellBack) {
    // What the bounty errand does to the last column of a room.
    const int column = MapFactory::getMapLength(3) - 1;
    // The tile is saved because its value depends on the row; the object needs no copy, as this
    // column holds nothing to begin with.
    const int tile = MapFactory::mapTile[3][column];
    MapFactory::mapTile[3][column] = 230;
    MapFactory::mapObject[3][column] = 179;
    EXPECT_EQ(MapFactory::getMapTile(3)[column], 230);
    MapFactory::resetMaps();
    EXPECT_EQ(MapFactory::mapTile[3][column], tile);
    EXPECT_EQ(MapFactory::mapObject[3][column], MapObjectCode::kNothing);
}

}  // namespace
