// Building a map scene: its columns, the door of a room, the start
// position, the figure and the per-frame layout by the scroll position.
// Picture widths are those of assets-src/tiles.tsv.
#include <filesystem>

#include "MapSceneKit.h"
#include "eng/Sprite.h"
#include "eng/particles/ParticleSystem.h"
#include "world/MapFactory.h"

namespace {

// Map 0 is 4868 pixels long: its 36 columns of the map table.
constexpr int kMap0Length = 4868;

}  // namespace

TEST_F(MapSceneTest, ColumnsOfMapZeroStandSideBySideOnTheGroundLine) {
    MapScene* scene = open(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(MapScene::CurrentMapID, 0);
    EXPECT_EQ(scene->mapLength(), kMap0Length);
    // Pictures are anchored at their bottom middle, so x is the left edge plus half the width.
    // Column 1 starts after the gap of 48 and is 122 wide: 48 + 61 = 109. Column 2 starts at 170,
    // so its centre is 170 + 24 = 194.
    struct Case {
        int tag;
        float x, y, width;
    };
    // gap 48, picture 9 (122 wide), gap 48, picture 10 (122), ..., picture 53 lowered by 32.
    const Case cases[] = {
        {0, 24, 270, 48}, {1, 109, 270, 122}, {2, 194, 270, 48}, {3, 279, 270, 122}, {5, 552, 238, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        eng::Node* picture = column(scene, c.tag);
        ASSERT_NE(picture, nullptr);
        // A width of 0 marks a case whose width and x are not compared, just its height above the
        // ground and its anchor.
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(picture->getContentSize().width, c.width);
            EXPECT_FLOAT_EQ(picture->getPositionX(), c.x);
        }
        EXPECT_FLOAT_EQ(picture->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(picture->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 0);
    }
    // A gap is an empty picture as high as the screen above the ground line.
    EXPECT_FLOAT_EQ(column(scene, 0)->getContentSize().height, 720 - 270);
    // The 36 columns carry the tags 0 to 35, so tag 36 finds nothing.
    EXPECT_EQ(column(scene, 36), nullptr);
    EXPECT_EQ(column(scene, MapScene::kDoorTag), nullptr);
}

TEST_F(MapSceneTest, PictureZeroInsideARowIsAColumnNotTheRowsEnd) {
    // Map 9: column 13 is picture 0 (194 wide); the row has 38 columns.
    MapScene* scene = open(9);
    ASSERT_NE(column(scene, 13), nullptr);
    EXPECT_FLOAT_EQ(column(scene, 13)->getContentSize().width, 194);
    // Half of 194 is 97, so the next column begins exactly where this picture ends.
    EXPECT_FLOAT_EQ(leftEdge(scene, 14), columnX(scene, 13) + 97);
    EXPECT_NE(column(scene, 37), nullptr);
    EXPECT_EQ(column(scene, 38), nullptr);
}

TEST_F(MapSceneTest, ARoomHasItsDoorMidScreenOnTheGround) {
    MapScene* scene = open(1);
    eng::Node* door = column(scene, MapScene::kDoorTag);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(static_cast<eng::Sprite*>(door)->file(), "tile/67.png");
    EXPECT_FLOAT_EQ(door->getPositionX(), 640);
    EXPECT_FLOAT_EQ(door->getPositionY(), 0);
    // Above every column: added after them.
    const auto& children = scene->getChildren();
    // Were there no child with tag 7, the second search would give the end iterator and the
    // comparison would fail, so the check cannot pass by accident.
    EXPECT_GT(std::find_if(children.begin(), children.end(), [&](auto& c) { return c.get() == door; }),
              std::find_if(children.begin(), children.end(), [&](auto& c) { return c->getTag() == 7; }));
}

TEST_F(MapSceneTest, StartPositionFollowsTheScrollArgument) {
    // The scroll argument is a code as well as a distance: 0 is the near end, 1 the far end, -1 a
    // return to a map left at scroll 0, and larger values are the scroll itself. The given x and
    // facing count just in that last case. In a room, 0 puts the player mid-screen, facing as the
    // newest history frame says, or left without one.
    struct Case {
        const char* what;
        int map, x, facing, scroll;
        int historyFacing;  // -1: empty history
        int wantScroll, wantX, wantFacing;
    };
    const Case cases[] = {
        {"near end", 0, 500, 0, 0, -1, 0, 100, 1},
        {"back to a map left at scroll 0", 0, 500, 0, -1, -1, 0, 100, 1},
        {"far end", 0, 500, 1, 1, -1, kMap0Length - 1280, 1180, 0},
        {"where he stood", 0, 500, 0, 300, -1, 300, 500, 0},
        {"room, history facing left", 2, 100, 1, 0, 0, 0, 640, 0},
        {"room, history facing right", 2, 100, 0, 0, 1, 0, 640, 1},
        {"room, empty history", 2, 100, 1, 0, -1, 0, 640, 0},
        {"room, back at scroll 0", 2, 500, 0, -1, 1, 0, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room case with an empty history follows one that wrote a frame, so it depends on
        // this reset.
        ResetGameState();
        if (c.historyFacing >= 0) {
            // A history frame is four ints: map, scroll, x and facing. The position is then set to
            // 4, just past this one frame.
            const int frame[4] = {0, 0, 100, c.historyFacing};
            std::copy(frame, frame + 4, MapScene::inStack);
            MapScene::inStackPos = 4;
        }
        MapScene* scene = open(c.map, c.x, c.facing, c.scroll);
        EXPECT_EQ(scene->scroll(), c.wantScroll);
        EXPECT_EQ(scene->playerX(), c.wantX);
        EXPECT_EQ(scene->facing(), c.wantFacing);
        EXPECT_FLOAT_EQ(scene->player()->getPositionX(), static_cast<float>(c.wantX));
    }
}

TEST_F(MapSceneTest, AMapNarrowerThanTheScreenNeverScrolls) {
    // An outdoor map of 100 + 122 + 100 pixels.
    MapFactory::mapTile[0].fill(0);
    // The row is cleared first, so no old column adds to the length of these three.
    MapFactory::mapTile[0][0] = MapTileCode::gap(100);
    MapFactory::mapTile[0][1] = MapTileCode::pictureCode(9, 0);
    MapFactory::mapTile[0][2] = MapTileCode::gap(100);
    // The far end would be at scroll 322 - 1280 = -958, which is held at 0, yet the player still
    // gets the far-end x of 1180.
    MapScene* scene = open(0, 0, 0, 1);
    EXPECT_EQ(scene->mapLength(), 322);
    EXPECT_EQ(scene->scroll(), 0);
    EXPECT_EQ(scene->playerX(), 1180);
}

TEST_F(MapSceneTest, TheFigureIsTwoHundredPixelsHighAndMirroredFacingRight) {
    MapScene* scene = open(0);
    eng::Armature* figure = scene->player();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(tk::find("player"), nullptr);  // a child of the layer, not of the scene
    EXPECT_EQ(scene->getChildByName("player"), figure);
    EXPECT_FLOAT_EQ(figure->getScaleY(), 0.5f);
    // A negative x scale mirrors the figure; unmirrored, it faces left.
    EXPECT_FLOAT_EQ(figure->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(figure->getPositionY(), 70);
    EXPECT_EQ(figure->currentAnimation(), "rest");
    EXPECT_EQ(scene->playerWidth(), 120);
    EXPECT_EQ(MapScene::CurrentPlayerWidth(), 120);

    // Scroll argument 1 starts him at the far end facing left, so the x scale becomes positive.
    open(0, 0, 0, 1);
    tk::runFrame();
    // The variable scene still refers to the map opened first, so the new one is reached through
    // Instance.
    EXPECT_FLOAT_EQ(dynamic_cast<MapScene*>(MapScene::Instance)->player()->getScaleX(), 0.5f);
}

TEST_F(MapSceneTest, LayoutFollowsTheScrollEveryFrame) {
    struct Case {
        int scroll;
        // Columns move by the full scroll, while the backgrounds repeat every 1280 pixels and move
        // by the remainder: 1500 - 1280 = 220 gives -220, and 2560 is exactly two widths, which
        // gives 0.
        float column1X, backgroundX;
    };
    // Column 1 stands at 109 unscrolled; the backgrounds are 1280 wide.
    const Case cases[] = {{300, 109 - 300, -300}, {1500, 109 - 1500, -220}, {2560, 109 - 2560, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        MapScene* scene = open(0, 640, 1, c.scroll);
        EXPECT_FLOAT_EQ(columnX(scene, 1), c.column1X);
        const auto& children = scene->getChildren();
        // The first two children are the backgrounds, so their order in the layer matters here.
        // The second stands one width to the right and fills what the first leaves open.
        EXPECT_FLOAT_EQ(children[0]->getPositionX(), c.backgroundX);
        EXPECT_FLOAT_EQ(children[1]->getPositionX(), c.backgroundX + 1280);
    }
}

TEST_F(MapSceneTest, TheDoorScrollsWithTheRoom) {
    MapScene* scene = open(2, 640, 1, 40);
    // The door's place of 640 less the scroll of 40.
    EXPECT_FLOAT_EQ(column(scene, MapScene::kDoorTag)->getPositionX(), 600);
}

TEST_F(MapSceneTest, AHiddenPersonKeepsItsColumnAndWidth) {
    // Map 0, column 28: person 32 on picture 101 (106 wide), a gap of 48 after it.
    MapScene::NpcDeadFlag[32] = 1;
    MapScene* scene = open(0);
    eng::Node* person = column(scene, 28);
    EXPECT_FALSE(person->isVisible());
    EXPECT_FLOAT_EQ(person->getContentSize().width, 106);
    // Hiding turns off the picture's visibility and nothing else: the next column still starts
    // half of 106 to the right of the person's centre, and the map keeps its length.
    EXPECT_FLOAT_EQ(leftEdge(scene, 29), columnX(scene, 28) + 53);
    EXPECT_EQ(scene->mapLength(), kMap0Length);
}

TEST_F(MapSceneTest, WithoutPicturesTheSceneStillBuildsAndScrolls) {
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "no-assets";
    std::filesystem::create_directories(empty);
    // The root must change before the map is opened, because building it loads the pictures.
    eng::Assets::setRoot(empty.string());
    MapScene* scene = open(0, 640, 1, 700);
    ASSERT_NE(scene, nullptr);
    // Only the gaps are wide; the background has no width and stays put.
    EXPECT_FLOAT_EQ(scene->getChildren()[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(columnX(scene, 0), 24 - 700);
    // Column 1 has no picture and so no width, which lets column 2 start at 48 instead of 170.
    EXPECT_FLOAT_EQ(columnX(scene, 2), 48 + 24 - 700);
}

TEST_F(MapSceneTest, SnowFallsOnTheThreeSnowMapsOnly) {
    // Maps 0 and 44 are the counterexamples that must have no snow.
    for (int map : {40, 54, 57, 0, 44}) {
        SCOPED_TRACE(map);
        MapScene* scene = open(map);
        const eng::ParticleSystem* snow = nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* p = dynamic_cast<const eng::ParticleSystem*>(child.get())) snow = p;
        if (map != 40 && map != 54 && map != 57) {
            EXPECT_EQ(snow, nullptr);
            // Without snow the pointer is null, so the checks below must be skipped.
            continue;
        }
        ASSERT_NE(snow, nullptr);
        EXPECT_EQ(snow->getLocalZOrder(), 10);
        EXPECT_FLOAT_EQ(snow->life(), 4);
        EXPECT_FLOAT_EQ(snow->lifeVar(), 1);
        EXPECT_FLOAT_EQ(snow->speed(), 130);
        EXPECT_FLOAT_EQ(snow->speedVar(), 30);
        EXPECT_FLOAT_EQ(snow->gravity().y, -10);
        EXPECT_FLOAT_EQ(snow->startColor().b, 0.9f);
        EXPECT_FLOAT_EQ(snow->startColorVar().b, 0.1f);
        // At this rate one average life of 4 seconds emits as many flakes as the system can hold.
        EXPECT_FLOAT_EQ(snow->emissionRate(), snow->totalParticles() / 4.0f);
        EXPECT_EQ(snow->textureName(), "snow.png");
        EXPECT_FLOAT_EQ(snow->getPositionX(), 640);
        // The source sits mid-screen, 10 pixels below the top edge of 720.
        EXPECT_FLOAT_EQ(snow->getPositionY(), 710);
    }
}

TEST_F(MapSceneTest, BuildingMakesTheLayerTheHostAndStartsTheWorldTick) {
    MapScene* scene = open(0);
    EXPECT_EQ(MapScene::Instance, scene);
    EXPECT_TRUE(scene->isScheduled("backthread"));
    tk::advance(5.0);
    // Still being scheduled after five seconds shows that the tick repeats and does not end after
    // one run.
    EXPECT_TRUE(scene->isScheduled("backthread"));
}

TEST_F(MapSceneTest, ALookWithoutFigureFilesStillGivesAScene) {
    // This look has no figure files, but the player is still an object that callers can use. With
    // a width of 0 the scale stays at full size, and the mirroring for facing right still applies.
    VPlayer::Roleno = 99999;
    MapScene* scene = open(0);
    ASSERT_NE(scene->player(), nullptr);
    EXPECT_EQ(scene->playerWidth(), 0);
    EXPECT_FLOAT_EQ(scene->player()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(scene->player()->getScaleX(), -1);
}
