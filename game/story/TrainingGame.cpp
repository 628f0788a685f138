#include "story/TrainingGame.h"

#include <cstdio>

#include "data/VPlayer.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "world/Figure.h"

namespace training {

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kBelowScreenY = -720;
// Twice the size of the figure on the map, whose skeleton box is drawn 200
// pixels high: a scale of plain 2 would draw our 400-unit figures taller
// than the screen.
constexpr float kFigureHeight = 400;
// A figure without a box (its files missing) keeps the plain double size.
constexpr float kBoxlessScale = 2;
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
    eng::Ptr<eng::Armature> armature = figure::Create(VPlayer::Roleno);
    armature->setName("player");
    const float boxHeight = armature->skeletonBounds().size.height;
    const float scale = boxHeight > 0 ? kFigureHeight / boxHeight : kBoxlessScale;
    armature->setScale(-scale, scale);
    armature->setPosition(at);
    panel.addChild(armature);
}

void ShowPoints(eng::ui::Panel& panel, int points) {
    char text[32];
    std::snprintf(text, sizeof text, "点数:%d", points);
    LayoutNodes::Get<eng::ui::Text>(&panel, "Text_point").setText(text);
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
