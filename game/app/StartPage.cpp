#include "app/StartPage.h"

eng::Ptr<eng::Scene> StartPage::createScene() {
    return eng::sceneWith<StartPage>();
}

eng::Ptr<StartPage> StartPage::create() {
    return eng::create<StartPage>();
}

StartPage::~StartPage() = default;

bool StartPage::init() {
    return Layer::init();
}
