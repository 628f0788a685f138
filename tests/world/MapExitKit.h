#pragma once

#include "MapSceneKit.h"
#include "world/MapFactory.h"
#include "world/MapHistory.h"

// Map scenes opened where the player stands under a column, and exits
// taken as a player takes them: a tap that selects, a tap that walks out.
class MapExitTest : public MapSceneTest {
  protected:
    // Walk-out (at most 0.3 s) and the fade of 0.6 s, with a frame to spare.
    static constexpr double kLeaving = 0.3 + 0.6 + 1.0 / 60;

    static int findColumn(int map, int code) {
        const int* row = MapFactory::getMapObject(map);
        for (int i = 0; i < MapFactory::getMapLength(map); ++i)
            if (row[i] == code) return i;
        return -1;
    }

    // The map with the player standing still under the column's centre.
    MapScene* standUnder(int map, int column, int facing = MapScene::kFacingRight) {
        MapScene* scene = open(map, 640, facing, 2);
        const int centre = static_cast<int>(columnX(scene, column)) + 2;
        if (centre >= 642) return open(map, 640, facing, centre - 640);
        return open(map, centre - 2, facing, 2);
    }

    // A point of the picture beside the figure, which would take the touch.
    static eng::Vec2 besideFigure(const eng::Node* picture) {
        const eng::Size size = picture->getContentSize();
        return {picture->getPositionX() + size.width * 0.4f, picture->getPositionY() + size.height * 0.9f};
    }
    static void tapTwice(const eng::Node* picture) {
        const eng::Vec2 at = besideFigure(picture);
        tk::tapAt(at);
        tk::tapAt(at);
    }
    // Takes the exit and waits until the next map runs.
    static MapScene* leaveThrough(const eng::Node* picture) {
        tapTwice(picture);
        tk::advance(kLeaving);
        return MapScene::Current();
    }
    static void expectStands(const MapScene* scene, int map, int scroll, int x, int facing) {
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->mapId(), map);
        EXPECT_EQ(scene->scroll(), scroll);
        EXPECT_EQ(scene->playerX(), x);
        EXPECT_EQ(scene->facing(), facing);
    }
};
