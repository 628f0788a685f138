#include "story/TrainingGame.h"

#include "data/VPlayer.h"
#include "eng/IntervalActions.h"
#include "eng/skeleton/Armature.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"

namespace training {

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kBelowScreenY = -720;
constexpr float kFigureScale = 2;
}  // namespace

eng::ui::Panel* Open(const std::string& layout, const std::string& layerName) {
    // Touches that end on the container do nothing: only the buttons act.
    eng::Node* layer = popup::Open(layout, layerName, nullptr);
    if (!layer) return nullptr;
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, popup::kContainer);
    panel.setPosition(0, kBelowScreenY);
    panel.runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
    return &panel;
}

void AddFigure(eng::ui::Panel& panel, const eng::Vec2& at) {
    const std::string figure = std::to_string(VPlayer::Roleno);
    const std::string folder = "npc/" + figure + "/";
    eng::ArmatureDataManager::shared().addArmatureFiles(figure, folder + "skeleton.xml",
                                                        folder + "texture.xml");
    eng::Ptr<eng::Armature> armature = eng::Armature::create(figure);
    armature->setName("player");
    armature->setAnchorPoint({0.5f, 0});
    armature->setScale(-kFigureScale, kFigureScale);
    armature->setPosition(at);
    panel.addChild(armature);
    armature->play("rest");
}

void OnRelease(eng::ui::Button& button, std::function<void()> act) {
    button.addTouchEventListener([act = std::move(act)](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::Ended) act();
    });
}

void Exit(eng::ui::Panel& panel, const ResultCallback& callback) {
    // The exit runs inside the released button's handler: the layer (and the
    // button in it) stays alive until this returns.
    const eng::Ptr<eng::Node> layer(panel.getParent());
    panel.unscheduleAllTimers();
    // The whole layer goes, not just its container: an empty root would stay
    // on the host for the rest of the run, one more for every game.
    layer->removeFromParent();
    const ResultCallback report = callback;
    if (report) report(-1);
}

}  // namespace training
