#include "app/GameApp.h"

#include "app/LogoScene.h"
#include "eng/Director.h"

GameApp::~GameApp() = default;

bool GameApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::get();
    // On a phone the platform has made the view already; only the desktop needs one.
    director.createViewIfMissing("Vorna Game");
    // Every position of the game is in this space, stretched to the screen.
    director.setDesignResolution(1280, 720, eng::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(LogoScene::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::get().stopAnimation();
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::get().startAnimation();
}

void GameApp::initContextAttributes() {
    eng::ContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    eng::Director::get().setContextAttributes(attributes);
}
