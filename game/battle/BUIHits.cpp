// The hit effects: a burst on the one hit, a shake, and the player's figure
// striking when the opponent is hit; all shown at the text time of the hit.
#include <cmath>

#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/ImageView.h"
#include "world/MapScene.h"

namespace {

using namespace bui;

const char* const kBurst = "hits";
const char* const kCancelPlayerHits = "cancelPlayerHits";
const char* const kCancelRivalHits = "cancelRivalHits";
constexpr float kBurstSeconds = 0.5f;

eng::Armature* PlayerFigure(eng::Node& panel) {
    return panel.getChildByName<eng::Armature>(kPlayerSprite);
}

// The clean-up finds its nodes by name when it fires: the battle may have
// closed meanwhile, or another burst have replaced this one.
void CancelHits() {
    // Each step tolerates a missing node, so a late call after the battle has closed does nothing.
    eng::Node* layer = BUI::BattleLayer();
    if (!layer) return;
    eng::Node* panel = layer->getChildByName(kContainer);
    if (!panel) return;
    if (eng::Node* burst = panel->getChildByName(kBurst)) burst->removeFromParent();
    if (eng::Armature* figure = PlayerFigure(*panel)) figure->play("rest");
}

// Both figures are placed by the middle of their bottom edge, so half the content height is added
// to reach the body: a picture 200 high at y 430 gets its burst at 530.
void AddBurst(eng::Node& panel, const eng::Node& target) {
    eng::Ptr<eng::ui::ImageView> burst = eng::ui::ImageView::create("hits.png");
    burst->setName(kBurst);
    burst->setAnchorPoint({0.5f, 0.5f});
    burst->setContentSize({206, 198});
    burst->setPosition(target.getPositionX(),
                       std::trunc(target.getPositionY() + target.getContentSize().height / 2));
    burst->setScale(0.3f);
    panel.addChild(burst, static_cast<int>(panel.getChildrenCount()));
    burst->runAction(eng::ScaleTo::create(0.1f, 1.0f));
}

// The three moves add up to zero (-20, +40, -20), so the figure ends where it stood. The player's
// shake lasts 0.2 s, the opponent's 0.3 s.
void Shake(eng::Node& target, float outSeconds, float acrossSeconds) {
    target.runAction(eng::Sequence::create(eng::MoveBy::create(outSeconds, {-20, 0}),
                                           eng::MoveBy::create(acrossSeconds, {40, 0}),
                                           eng::MoveBy::create(outSeconds, {-20, 0})));
}

}  // namespace

// DrawBaseScreen calls this once the layer exists. Which figure was hit is worked out now and
// captured, because hit is cleared below, long before a delayed timer reads anything; clearing it
// also keeps the next redraw from showing the same hit twice.
void BUI::ScheduleHit() {
    if (hit < 0) return;
    eng::Node* layer = BattleLayer();
    const bool onPlayer = hit == VBattle::Direction;
    layer->scheduleOnce([onPlayer](float) { ShowHit(onPlayer); }, scriptSequeceTime, TextTimeKey("hits"));
    hit = -1;
}

void BUI::ShowHit(bool onPlayer) {
    eng::Node* layer = BattleLayer();
    if (!layer) return;
    eng::Node& panel = Panel();
    eng::Node* target = panel.getChildByName(onPlayer ? kPlayerSprite : kRivalSprite);
    if (!target) return;
    SoundManager::Play("audio/hit.mp3");
    AddBurst(panel, *target);
    if (onPlayer) {
        Shake(*target, 0.05f, 0.1f);
    } else {
        Shake(*target, 0.1f, 0.1f);
        if (eng::Armature* figure = PlayerFigure(panel)) figure->play("attack");
    }
    // This timer sits on the map scene, not on the battle layer, so EndBattle's clearing of the
    // layer's timers leaves it alone. Each side has its own key, which keeps the two clean-ups
    // apart.
    MapScene::Instance->scheduleOnce([](float) { CancelHits(); }, kBurstSeconds,
                                     onPlayer ? kCancelPlayerHits : kCancelRivalHits);
}
