/*
 * Builds the opening scene and counts picture loads until it is time for the title. init starts
 * the logo's fade and requests the tiles, and each completion arrives in imageAsyncCallback. The
 * change of scene hangs on that count alone, not on the end of the fade.
 */
#include "app/LogoScene.h"

#include <string>

#include "app/StartPage.h"
#include "data/SoundManager.h"
#include "eng/Actions.h"
#include "eng/Director.h"
#include "eng/Sprite.h"

namespace {
constexpr float kLogoFadeSeconds = 3.0f;
constexpr float kTitleFadeSeconds = 0.1f;
}  // namespace

eng::Ptr<eng::Scene> LogoScene::createScene() {
    return eng::sceneWith<LogoScene>();
}

eng::Ptr<LogoScene> LogoScene::create() {
    return eng::create<LogoScene>();
}

LogoScene::~LogoScene() = default;

bool LogoScene::init() {
    if (!Layer::init()) return false;
    eng::Director& director = eng::Director::get();
    const eng::Vec2 origin = director.getVisibleOrigin();
    const eng::Size size = director.getVisibleSize();

    eng::Ptr<eng::Sprite> logo = eng::Sprite::create("startpage/logo.png");
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    addChild(logo);
    logo->setOpacity(0);
    logo->runAction(eng::FadeIn::create(kLogoFadeSeconds));

    // Zeroed before the first request, so no completion can be lost to a later reset.
    finishedLoads_ = 0;
    for (int i = 0; i < kPreloadedTiles; ++i)
        loads_.load("tile/" + std::to_string(i) + ".png",
                    [this](const eng::TexturePtr& picture) { imageAsyncCallback(picture); });

    SoundManager::Init();
    return true;
}

void LogoScene::imageAsyncCallback(const eng::TexturePtr&) {
    // The test below is for equality, so the change is requested once: the 228th completion
    // triggers it and the 229th passes by.
    ++finishedLoads_;
    // The title may come before the last picture; later completions only count.
    if (finishedLoads_ == kLoadsBeforeTitle)
        eng::Director::get().replaceScene(StartPage::createScene(), kTitleFadeSeconds);
}
