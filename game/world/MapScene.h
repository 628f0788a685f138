#pragma once

#include "eng/Scene.h"

// The map scene: the hub of play and the host of every pop-up.
class MapScene : public eng::Layer {
  public:
    // The pop-up host: null at start, the title layer from the first release
    // of the title's enter button, then the layer of the newest map scene.
    // Never cleared.
    static eng::Layer* Instance;
};
