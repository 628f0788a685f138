#pragma once

#include <string>
#include <vector>

#include "TestKit.h"
#include "eng/Engine.h"

// A fresh engine that runs one scene, and a log for the call-backs a test
// sets up to write their names into.
class RunningSceneTest : public tk::EngineTest {
  protected:
    // A new scene, holding `child` (when given) before it starts, runs.
    void runScene(eng::Node* child = nullptr) {
        scene = eng::Scene::create();
        if (child) scene->addChild(child);
        director().runWithScene(scene);
    }
    eng::Micros now() { return director().now(); }

    using Log = std::vector<std::string>;
    eng::Ptr<eng::Scene> scene;
    Log log;
};
