// Leaving maps through exits and doors, and the exit history that brings
// the player back where he stood.
#include "MapExitKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"

namespace {

// Map 0: column 1 leads to the far end of map 18, column 10 to map 9,
// columns 14 and 16 to the rooms 2 and 3, column 26 to the room 5.
constexpr int kToMap18 = 1;
constexpr int kToMap9 = 10;
constexpr int kToRoom2 = 14;
constexpr int kToRoom3 = 16;
constexpr int kToRoom5 = 26;

MapHistoryFrame frameAt(int i) {
    const int* w = MapScene::inStack + 4 * i;
    return {w[0], w[1], w[2], w[3]};
}

void expectFrame(const MapHistoryFrame& f, int map, int scroll, int x, int facing) {
    EXPECT_EQ(f.map, map);
    EXPECT_EQ(f.scroll, scroll);
    EXPECT_EQ(f.x, x);
    EXPECT_EQ(f.facing, facing);
}

}  // namespace

TEST_F(MapExitTest, IntoARoomAndBackOutHeStandsAndFacesAsBefore) {
    for (int facing : {MapScene::kFacingLeft, MapScene::kFacingRight}) {
        SCOPED_TRACE(facing);
        ResetGameState();
        MapScene* town = standUnder(0, kToRoom5, facing);
        const int scroll = town->scroll();
        const int x = town->playerX();
        const eng::Node* exit = column(town, kToRoom5);
        tapTwice(exit);
        EXPECT_EQ(town->player()->currentAnimation(), "walk");
        tk::advance(0.3);
        // Walked up into the exit (standing at 270), then the room is built.
        EXPECT_FLOAT_EQ(town->player()->getPositionY(), 170);
        EXPECT_EQ(town->player()->currentAnimation(), "rest");
        MapScene* room = MapScene::Current();
        ASSERT_NE(room, town);
        expectStands(room, 5, 0, 640, facing);
        ASSERT_EQ(MapHistory::frames(), 1);
        expectFrame(frameAt(0), 0, scroll, x, facing);

        tk::advance(0.6 + 1.0 / 60);
        ASSERT_EQ(eng::Director::get().getRunningScene(), room->getParent());
        const eng::Node* door = room->getChildByTag(MapScene::kDoorTag);
        tapTwice(door);
        tk::advance(0.2);
        EXPECT_FLOAT_EQ(room->player()->getPositionY(), 20);
        expectStands(MapScene::Current(), 0, scroll, x, facing);
        EXPECT_TRUE(MapHistory::empty());
        tk::advance(kLeaving);
    }
}

TEST_F(MapExitTest, ExitsEnterAtTheNearOrTheFarEnd) {
    const struct {
        const char* what;
        int from, column, to;
        bool farEnd;
    } cases[] = {
        {"far-end exit", 0, kToMap18, 18, true},
        {"near-end exit", 0, kToMap9, 9, false},
        {"the exit home", 18, findColumn(18, MapObjectCode::kHomeExit), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        ASSERT_GE(c.column, 0);
        MapScene* from = standUnder(c.from, c.column);
        const int scroll = from->scroll();
        const int x = from->playerX();
        MapScene* to = leaveThrough(column(from, c.column));
        ASSERT_NE(to, from);
        if (c.farEnd)
            expectStands(to, c.to, to->mapLength() - 1280, 1180, MapScene::kFacingLeft);
        else
            expectStands(to, c.to, 0, 100, MapScene::kFacingRight);
        ASSERT_EQ(MapHistory::frames(), 1);
        expectFrame(frameAt(0), c.from, scroll, x, MapScene::kFacingRight);
    }
}

TEST_F(MapExitTest, BackExitsReturnAlongSeveralMaps) {
    // 0 -> 9 -> 16 -> 28, standing under the back exit on each map left.
    MapScene* scene = open(0);
    scene->enterMap(9, 100, 1, 0);
    int stood[3][2] = {};
    const int chain[] = {9, 16, 28};
    for (int i = 0; i < 3; ++i) {
        tk::advance(kLeaving);
        const int back = findColumn(chain[i], MapObjectCode::kBackExit);
        ASSERT_GE(back, 0);
        scene = standUnder(chain[i], back);
        stood[i][0] = scene->scroll();
        stood[i][1] = scene->playerX();
        if (i < 2) scene->enterMap(chain[i + 1], 100, 1, 0);
    }
    ASSERT_EQ(MapHistory::frames(), 3);
    for (int i = 1; i >= 0; --i) {
        SCOPED_TRACE(chain[i]);
        scene = leaveThrough(column(scene, findColumn(scene->mapId(), MapObjectCode::kBackExit)));
        expectStands(scene, chain[i], stood[i][0], stood[i][1], MapScene::kFacingRight);
    }
    // Map 0 was left at scroll 0: back at its near end.
    scene = leaveThrough(column(scene, findColumn(9, MapObjectCode::kBackExit)));
    expectStands(scene, 0, 0, 100, MapScene::kFacingRight);
    EXPECT_TRUE(MapHistory::empty());
}

TEST_F(MapExitTest, TheHistoryKeepsFifteenFramesAndATownClearsIt) {
    // Sixteen changes between maps 9 and 16, each entered at its own scroll.
    MapScene* scene = open(9);
    for (int change = 1; change <= 16; ++change) {
        scene->enterMap(change % 2 ? 16 : 9, 300, 1, 2 + change);
        tk::advance(kLeaving);
        scene = MapScene::Current();
    }
    ASSERT_EQ(MapHistory::frames(), 15);
    // The 16th frame (the map left at scroll 17) is not kept.
    expectFrame(frameAt(14), 9, 16, 300, 1);
    expectFrame(frameAt(0), 9, 0, 100, 1);

    scene->enterMap(23, 100, 1, 0);
    tk::advance(kLeaving);
    ASSERT_EQ(MapHistory::frames(), 1);
    expectFrame(frameAt(0), 9, 18, 300, 1);
    MapScene::Current()->backMap();
    tk::advance(kLeaving);
    expectStands(MapScene::Current(), 9, 18, 300, 1);

    // Nothing left to go back to: the scene stays.
    scene = MapScene::Current();
    scene->backMap();
    tk::advance(kLeaving);
    EXPECT_EQ(MapScene::Current(), scene);
}

TEST_F(MapExitTest, AfterSwitchingExitsTheSecondOneIsTaken) {
    MapScene* scene = standUnder(0, kToRoom2);
    tk::tapAt(besideFigure(column(scene, kToRoom2)));
    ASSERT_EQ(scene->selectedExit(), kToRoom2);
    scene->startWalking(MapScene::kFacingRight);
    while (columnX(scene, kToRoom3) > static_cast<float>(scene->playerX())) tk::advance(1.0 / 60);
    scene->stopWalking();
    tk::runFrame();
    tk::tapAt(besideFigure(column(scene, kToRoom3)));
    EXPECT_EQ(scene->selectedExit(), kToRoom3);
    tk::advance(0.1);
    EXPECT_FLOAT_EQ(column(scene, kToRoom2)->getScaleX(), 1);
    EXPECT_FLOAT_EQ(column(scene, kToRoom3)->getScaleX(), 1.1f);
    EXPECT_EQ(leaveThrough(column(scene, kToRoom3))->mapId(), 3);
}

TEST_F(MapExitTest, AWalkOutStopsTheWorldTickAndTheNextMapStartsItAgain) {
    MapScene* scene = standUnder(0, kToRoom5);
    tk::advance(5);
    ASSERT_EQ(VCore::RamStory[RamWord::SaveCounter], 5);
    tapTwice(column(scene, kToRoom5));
    tk::advance(5.2);
    EXPECT_EQ(VCore::RamStory[RamWord::SaveCounter], 5) << "the old map ticks no more";
    tk::advance(0.3);
    EXPECT_EQ(VCore::RamStory[RamWord::SaveCounter], 10) << "the room ticks 5 s after it was built";
}

// An exit that could change nothing leaves the map running: the tap does
// nothing, the player still walks and the world tick goes on.
TEST_F(MapExitTest, AnExitThatLeadsNowhereKeepsTheMapRunning) {
    const struct {
        const char* what;
        int map, tag, patchedCode;
    } cases[] = {
        {"a room's door with no history", 1, MapScene::kDoorTag, 0},
        {"a back exit with no history", 9, findColumn(9, MapObjectCode::kBackExit), 0},
        {"a near exit to a map without a row", 0, kToRoom5, -95},
        {"a far exit to a map without a row", 0, kToRoom5, MapObjectCode::farExit(95)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        if (c.patchedCode) MapFactory::mapObject[c.map][c.tag] = c.patchedCode;
        MapScene* scene = c.tag == MapScene::kDoorTag ? open(c.map) : standUnder(c.map, c.tag);
        tapTwice(scene->getChildByTag(c.tag));
        tk::advance(kLeaving);
        EXPECT_EQ(MapScene::Current(), scene);
        EXPECT_EQ(scene->player()->currentAnimation(), "rest");
        // Where he stands on the map: walking left, he or the map moves.
        const int at = scene->scroll() + scene->playerX();
        scene->startWalking(MapScene::kFacingLeft);
        tk::advance(5 - kLeaving);
        EXPECT_LT(scene->scroll() + scene->playerX(), at);
        EXPECT_EQ(VCore::RamStory[RamWord::SaveCounter], 5);
    }
}

TEST_F(MapExitTest, AStoryChangeToAMapWithoutARowChangesNothing) {
    MapScene* scene = open(0);
    scene->enterMap(91, 100, 1, 0);
    tk::advance(kLeaving);
    EXPECT_EQ(MapScene::Current(), scene);
    EXPECT_TRUE(MapHistory::empty());
}

// The figure stands in front of a room's door: a tap on the middle of the
// door, on the figure, is still the door's.
TEST_F(MapExitTest, ADoorAnswersATapOnTheFigureInFrontOfIt) {
    MapScene* town = standUnder(0, kToRoom3);
    MapScene* room = leaveThrough(column(town, kToRoom3));
    ASSERT_EQ(room->mapId(), 3);
    const eng::Node* door = room->getChildByTag(MapScene::kDoorTag);
    const eng::Vec2 middle{door->getPositionX(), door->getContentSize().height / 2};
    ASSERT_TRUE(room->player()->hitTest(middle));
    tk::tapAt(middle);
    EXPECT_EQ(room->selectedExit(), MapScene::kDoorTag);
    tk::tapAt(middle);
    tk::advance(kLeaving);
    EXPECT_EQ(MapScene::Current()->mapId(), 0);
}
