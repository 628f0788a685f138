// Walking and scrolling on a map, and who blocks the way.
#include "MapSceneKit.h"
#include "data/VCore.h"
#include "world/MapFactory.h"

namespace {

// The lightness level is the skill in use for lightness plus half the base
// lightness skill (7); with skill 7 in use at level L it is L + L / 2.
void setLightness(int skillLevel) {
    VPlayer::Skills[0] = {7, skillLevel, 0, 0, 0};
    VPlayer::UsedSkills[2] = 7;
}

// A finger held on the ground to the right of the player, below every
// picture; the touch arrives within a frame, which already walks.
constexpr eng::Vec2 kRightGround{1270, 100};
constexpr eng::Vec2 kLeftGround{10, 100};

void holdRight() {
    tk::touchBegan(kRightGround);
}

void holdLeft() {
    tk::touchBegan(kLeftGround);
}

// Map 0 is 4868 pixels long (its 36 columns), so it scrolls up to 3588.
constexpr int kMap0FarScroll = 4868 - 1280;

}  // namespace

TEST_F(MapSceneTest, WalkingSpeedIsWholePixelsOfThreeHundredPlusAQuarterOfLightness) {
    struct Case {
        int skillLevel;  // lightness level = 1.5 x this
        int pixelsPerSecond;
    };
    // At 60 frames a second the step is the integer part of (300 + level / 4) / 60.
    const Case cases[] = {
        {0, 300},    // 5 a frame
        {2, 300},    // level 3: 3 / 4 = 0
        {160, 360},  // level 240: 360 / 60 = 6 a frame
        {159, 300},  // level 238: 359 / 60 = 5.98, still 5 a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillLevel);
        ResetGameState();
        setLightness(c.skillLevel);
        MapScene* scene = open(0);
        holdRight();
        const int start = scene->playerX();
        tk::advance(1.0);
        EXPECT_EQ(scene->playerX() - start, c.pixelsPerSecond);
        EXPECT_TRUE(scene->isWalking());
        EXPECT_EQ(scene->player()->currentAnimation(), "walk");
        EXPECT_FLOAT_EQ(scene->player()->getPositionX(), static_cast<float>(scene->playerX()));
    }
}

TEST_F(MapSceneTest, ALongFrameWalksFurther) {
    MapScene* scene = open(0);
    holdRight();
    const int start = scene->playerX();
    eng::Director::get().runFrame(100000);  // 0.1 s: 30 pixels
    EXPECT_EQ(scene->playerX() - start, 30);
}

TEST_F(MapSceneTest, WalkingRightReachesTheMiddleThenTheMapScrollsUnderHim) {
    MapScene* scene = open(0);
    holdRight();
    tk::advance(2.0);  // 121 frames: 108 walk from 100 to 640, 13 scroll
    EXPECT_EQ(scene->playerX(), 640);
    EXPECT_EQ(scene->scroll(), 65);
    EXPECT_FLOAT_EQ(columnX(scene, 1), 109 - 65);
    EXPECT_FLOAT_EQ(scene->player()->getScaleX(), -0.5f);

    tk::touchEnded(kRightGround);
    tk::advance(1.0);
    EXPECT_FALSE(scene->isWalking());
    EXPECT_EQ(scene->player()->currentAnimation(), "rest");
    EXPECT_EQ(scene->scroll(), 65);
}

TEST_F(MapSceneTest, AtEitherEndHeWalksOnToTheScreenEdgeLessHisWidth) {
    MapScene* scene = open(0, 640, 1, kMap0FarScroll - 8);
    holdRight();
    tk::advance(3.0);
    EXPECT_EQ(scene->scroll(), kMap0FarScroll);
    EXPECT_EQ(scene->playerX(), 1280 - 120);
    tk::touchEnded(kRightGround);

    scene = open(0, 300, 0, 2);
    holdLeft();
    tk::advance(1.0);
    EXPECT_EQ(scene->scroll(), 0);
    EXPECT_EQ(scene->playerX(), 120);
    EXPECT_FLOAT_EQ(scene->player()->getScaleX(), 0.5f);
}

TEST_F(MapSceneTest, EnteredAtTheFarEndBeyondHisBoundHeIsNotPushedBack) {
    // x 1180 lies past 1280 - 120: walking right leaves him where he is.
    MapScene* scene = open(0, 0, 0, 1);
    holdRight();
    tk::advance(0.5);
    EXPECT_EQ(scene->playerX(), 1180);
    EXPECT_EQ(scene->scroll(), kMap0FarScroll);
}

TEST_F(MapSceneTest, WalkingLeftScrollsBackFromTheMiddleNotBelowZero) {
    MapScene* scene = open(0, 640, 0, 7);
    holdLeft();
    tk::advance(0.1);  // 7 frames of 5 pixels: the scroll 7 -> 2 -> 0, then 5 steps
    EXPECT_EQ(scene->scroll(), 0);
    EXPECT_EQ(scene->playerX(), 640 - 5 * 5);
}

TEST_F(MapSceneTest, ABlockingGuardStopsTheScrollWhileHeBlocks) {
    // Map 23, column 33: guard 41 on picture 132, let through by goods 79.
    for (bool carries : {false, true}) {
        SCOPED_TRACE(carries);
        ResetGameState();
        if (carries) VPlayer::GetGoods(79);
        MapScene* scene = open(23, 640, 1, 2);
        holdRight();
        tk::advance(20.0);
        const float guardLeft = leftEdge(scene, 33);
        if (carries) {
            EXPECT_EQ(scene->scroll(), scene->mapLength() - 1280);
        } else {
            // Scrolling stops once the guard covers the point 200 from the right edge.
            EXPECT_LT(guardLeft, 1080);
            EXPECT_GE(guardLeft, 1080 - 5);
            EXPECT_LT(scene->scroll(), scene->mapLength() - 1280);
        }
        EXPECT_EQ(scene->playerX(), 1280 - 120);
        tk::touchEnded(kRightGround);
    }
}

TEST_F(MapSceneTest, WhoBlocksTheWay) {
    struct Case {
        int person;
        int goods;  // carried, 0 none
        bool dead;
        bool blocks;
    };
    const Case cases[] = {
        {41, 0, false, true},    {41, 79, false, false},  {137, 80, false, false}, {77, 81, false, false},
        {128, 82, false, false}, {92, 83, false, false},  {106, 84, false, false}, {100, 85, false, false},
        {64, 86, false, false},  {126, 90, false, false}, {138, 91, false, false}, {138, 90, false, true},
        {158, 0, false, true},   {178, 0, false, true},   {158, 0, true, false},   {157, 0, false, false},
        {179, 0, false, false},  {41, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        ResetGameState();
        if (c.goods) VPlayer::GetGoods(c.goods);
        MapScene::NpcDeadFlag[c.person] = c.dead ? 1 : 0;
        EXPECT_EQ(VCore::CouldNotGo(c.person), c.blocks);
    }
}

TEST_F(MapSceneTest, TheBlockingTestFindsColumnsButNeverColumnZero) {
    // A blocking guard in column 0 of a row made for the test.
    MapFactory::mapTile[0].fill(0);
    MapFactory::mapObject[0].fill(MapObjectCode::kNothing);
    MapFactory::mapTile[0][0] = MapTileCode::gap(2000);
    MapFactory::mapObject[0][0] = MapObjectCode::blockingPerson(41);
    MapFactory::mapTile[0][1] = MapTileCode::gap(2000);
    MapScene* scene = open(0, 640, 1, 2);
    EXPECT_EQ(scene->GetCurrentItemNO(1080), 0);
    holdRight();
    tk::advance(1.0);  // with the touch's frame, 61 steps
    EXPECT_EQ(scene->scroll(), 2 + 305);
    // Column 1 starts at 2000 - 307: its extent holds x strictly inside.
    EXPECT_EQ(scene->GetCurrentItemNO(2000 - 307 + 1), 1);
    EXPECT_EQ(scene->GetCurrentItemNO(2000 - 307), 0);
}
