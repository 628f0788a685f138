#pragma once

#include "eng/Scene.h"

// The title scene that follows the logo scene.
class StartPage : public eng::Layer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<StartPage> create();
    ~StartPage() override;

    bool init() override;
};
