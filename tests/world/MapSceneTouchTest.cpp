// Touches on the map: people, event objects and exits answer only while the
// player stands still under them and are asked before the ground.
#include "MapSceneKit.h"
#include "ui/VUI.h"

namespace {

// Map 0: column 3 the notice board (event 0), column 26 the general store
// (exit to map 5, 368 wide), column 28 person 32 on picture 101 (106 wide).
constexpr int kEventColumn = 3;
constexpr int kExitColumn = 26;
constexpr int kPersonColumn = 28;
constexpr int kPerson = 32;
// Above the figure, inside the pictures standing on the ground line.
constexpr float kPictureY = 400;
constexpr eng::Vec2 kGround{1270, 100};

class MapTouchTest : public MapSceneTest {
  protected:
    // Map 0 scrolled so that the column's centre stands at screen x 640 + shift,
    // with the player at 640.
    MapScene* openAt(int column, int shift = 0) {
        MapScene* scene = open(0, 640, 1, 2);
        const int centre = static_cast<int>(columnX(scene, column)) + 2;
        return open(0, 640, 1, centre - 640 - shift);
    }
    static void tapColumn(MapScene* scene, int column) { tk::tapAt({columnX(scene, column), kPictureY}); }
};

}  // namespace

TEST_F(MapTouchTest, TappingAPersonHeStandsUnderRemembersHimAndShowsHisName) {
    MapScene* scene = openAt(kPersonColumn);
    tapColumn(scene, kPersonColumn);
    EXPECT_FALSE(scene->isWalking());
    EXPECT_EQ(VUI::NPCID, kPerson);
    EXPECT_EQ(VUI::NPCName, "民团团丁");
    EXPECT_EQ(VUI::NPCTileIndex, kPersonColumn);
    EXPECT_EQ(VUI::NPCMenuX, 640 + 2);
    EXPECT_EQ(VUI::NPCPIC, 101);
    EXPECT_EQ(MapScene::ItemPos, 640);
    EXPECT_EQ(MapScene::ItemPIC, 101);

    eng::Node* label = scene->getChildByName("npcname");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(tk::textOf(label), "民团团丁");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 150);
    tk::advance(0.2);
    EXPECT_FLOAT_EQ(label->getPositionX(), 640);
    EXPECT_FLOAT_EQ(label->getPositionY(), 650);
}

TEST_F(MapTouchTest, APersonTheTouchDoesNotReachPassesItToTheGround) {
    struct Case {
        const char* what;
        int shift;  // the person's centre lies this far right of the player
        bool walkingFirst;
    };
    const Case cases[] = {
        {"far from him", 400, false},
        {"exactly at the picture's edge", 53, false},
        {"while walking", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        MapScene* scene = openAt(kPersonColumn, c.shift);
        if (c.walkingFirst) scene->startWalking(MapScene::kFacingLeft);
        tk::touchBegan({columnX(scene, kPersonColumn) + 1, kPictureY});
        EXPECT_TRUE(scene->isWalking());
        EXPECT_EQ(scene->facing(), MapScene::kFacingRight);
        tk::touchEnded({columnX(scene, kPersonColumn) + 1, kPictureY});
        EXPECT_FALSE(scene->isWalking());
        EXPECT_EQ(VUI::NPCTileIndex, -1);
        EXPECT_EQ(scene->getChildByName("npcname"), nullptr);
    }
}

TEST_F(MapTouchTest, ADeadPersonIsHiddenAndATapOnHimDoesNothing) {
    MapScene::NpcDeadFlag[kPerson] = 1;
    MapScene* scene = openAt(kPersonColumn);
    EXPECT_FALSE(column(scene, kPersonColumn)->isVisible());
    tapColumn(scene, kPersonColumn);
    EXPECT_FALSE(scene->isWalking());
    EXPECT_EQ(VUI::NPCTileIndex, -1);
    EXPECT_EQ(scene->getChildByName("npcname"), nullptr);
}

TEST_F(MapTouchTest, AnEventObjectTakesTheTouchWhileHeStandsUnderIt) {
    // The board stands at 279, left of the middle: scrolled by 2, he stands at 277.
    MapScene* scene = open(0, 277, 1, 2);
    tk::touchBegan({columnX(scene, kEventColumn), kPictureY});
    EXPECT_FALSE(scene->isWalking());
    tk::touchEnded({columnX(scene, kEventColumn), kPictureY});
    EXPECT_FALSE(scene->isWalking());
}

TEST_F(MapTouchTest, TheFigureIsAskedBeforeTheGroundAndStopsTheWalk) {
    MapScene* scene = open(0);
    scene->startWalking(MapScene::kFacingRight);
    tk::advance(0.1);
    const eng::Vec2 onFigure{static_cast<float>(scene->playerX()), 150};
    tk::touchBegan(onFigure);
    tk::touchEnded(onFigure);
    EXPECT_FALSE(scene->isWalking());
    EXPECT_EQ(scene->player()->currentAnimation(), "rest");
}

TEST_F(MapTouchTest, AnExitIsSelectedByATapAndTheGroundClearsTheSelection) {
    MapScene* scene = openAt(kExitColumn);
    eng::Node* exit = column(scene, kExitColumn);
    tapColumn(scene, kExitColumn);
    EXPECT_EQ(scene->selectedExit(), kExitColumn);
    tk::advance(0.1);
    EXPECT_FLOAT_EQ(exit->getScaleX(), 1.1f);

    // Walked on under the person with the exit still selected: he opens nothing.
    scene->startWalking(MapScene::kFacingRight);
    while (leftEdge(scene, kPersonColumn) >= 630) tk::advance(1.0 / 60);
    scene->stopWalking();
    tk::runFrame();
    tapColumn(scene, kPersonColumn);
    EXPECT_EQ(VUI::NPCTileIndex, -1);
    EXPECT_EQ(scene->getChildByName("npcname"), nullptr);

    tk::touchBegan(kGround);
    EXPECT_EQ(scene->selectedExit(), MapScene::kNoExit);
    EXPECT_TRUE(scene->isWalking());
    tk::touchEnded(kGround);
    tk::advance(0.05);
    EXPECT_FLOAT_EQ(exit->getScaleX(), 1);
}

TEST_F(MapTouchTest, ASecondTapOnTheSelectedExitDeselectsIt) {
    MapScene* scene = openAt(kExitColumn);
    tapColumn(scene, kExitColumn);
    tk::advance(0.1);
    tapColumn(scene, kExitColumn);
    EXPECT_EQ(scene->selectedExit(), MapScene::kNoExit);
    tk::advance(0.1);
    EXPECT_FLOAT_EQ(column(scene, kExitColumn)->getScaleX(), 1);
}

TEST_F(MapTouchTest, ABeatenPersonBlinksShrinksFadesAndRisesAway) {
    MapScene* scene = openAt(kPersonColumn);
    eng::Node* person = column(scene, kPersonColumn);
    const float x = person->getPositionX();
    MapScene::SetNpcDead(kPerson, 1, kPersonColumn);
    EXPECT_EQ(MapScene::NpcDeadFlag[kPerson], 1);
    tk::advance(0.5);
    EXPECT_FALSE(person->isVisible());
    EXPECT_FLOAT_EQ(person->getScaleX(), 0.1f);
    EXPECT_EQ(person->getOpacity(), 0);
    EXPECT_FLOAT_EQ(person->getPositionY(), 960);
    EXPECT_FLOAT_EQ(person->getPositionX(), x);
    EXPECT_FLOAT_EQ(person->getContentSize().width, 106);
}

TEST_F(MapTouchTest, SetNpcDeadIgnoresRivalsOffTheMapAndNumbersBeyondTheFlags) {
    MapScene::SetNpcDead(kPerson, 1, -1);
    EXPECT_EQ(MapScene::NpcDeadFlag[kPerson], 0);
    MapScene::SetNpcDead(250, 1, 3);      // no such person: nothing is written
    MapScene::SetNpcDead(kPerson, 1, 3);  // no host yet: only the flag
    EXPECT_EQ(MapScene::NpcDeadFlag[kPerson], 1);
}
