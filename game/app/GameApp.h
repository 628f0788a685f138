#pragma once

#include "eng/Application.h"

// The application object: answers the platform's start-up questions, runs
// the logo scene and stops the frame loop while the game is in the background.
class GameApp : public eng::Application {
  public:
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initContextAttributes() override;
};
