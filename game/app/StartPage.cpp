#include "app/StartPage.h"

eng::Ptr<eng::Scene> StartPage::createScene() {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<StartPage> layer = StartPage::create();
    if (layer) scene->addChild(layer);
    return scene;
}

eng::Ptr<StartPage> StartPage::create() {
    return eng::create<StartPage>();
}

StartPage::~StartPage() = default;

bool StartPage::init() {
    return Layer::init();
}
