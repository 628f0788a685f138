#include "world/MapScene.h"

eng::Layer* MapScene::Instance = nullptr;
