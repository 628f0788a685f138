#include "save/Forging.h"

#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "eng/Director.h"
#include "eng/Node.h"
#include "save/ClientReport.h"
#include "save/ClientTexts.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

// The success box is open and the load waits for it to close.
bool forgingBoxOpen = false;

// Rides on the success box: a box tapped away reports nothing, so when the
// box goes without a report the load is finished here, on the next frame.
class ForgingBoxWatch : public eng::Node {
  public:
    void onExit() override {
        eng::Node::onExit();
        eng::Director::get().runOnMainLoop([] { V::applyForgedWeapon(-1); });
    }
};

eng::Node* newestInfoBox() {
    if (!MapScene::Instance) return nullptr;
    const auto& children = MapScene::Instance->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->getName() == "layer_infobox") return it->get();
    return nullptr;
}

void watchForgingBox() {
    if (eng::Node* box = newestInfoBox()) box->addChild(eng::create<ForgingBoxWatch>());
}

}  // namespace

void FinishLoadWithForging() {
    if (VCore::SaveStory[SaveWord::ForgingOrdered] == 1) {
        RollForgedWeapon();
        V::SetSaves(V::onForgeSaved);
        return;
    }
    BuildForgedWeapon();
    Report(V::loadgameCallback, 0);
}

void V::onForgeSaved(int result) {
    if (result != 0) return;
    forgingBoxOpen = true;
    VUI::InfoBox(ClientText::WeaponForged, V::applyForgedWeapon);
    watchForgingBox();
}

void V::applyForgedWeapon(int /*result*/) {
    if (!forgingBoxOpen) return;
    forgingBoxOpen = false;
    BuildForgedWeapon();
    Report(loadgameCallback, 0);
}

void ResetForgingBox() {
    forgingBoxOpen = false;
}
