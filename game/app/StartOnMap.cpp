#include "app/StartOnMap.h"

#include "data/GameReset.h"
#include "eng/Director.h"
#include "world/MapScene.h"

void StartOnMap(int map) {
    ResetGameState();
    // The near end, facing right, as a new game enters its first map.
    eng::Director::get().replaceScene(MapScene::createScene(map, 100, 1, 0));
}
