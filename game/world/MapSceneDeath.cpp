// A person beaten on the map: his flag is set and his picture blinks,
// shrinks, fades and rises away, leaving his column's place and width.
#include <iterator>

#include "eng/Actions.h"
#include "world/MapScene.h"

namespace {
constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinks = 4;
constexpr float kVanishSeconds = 0.3f;
constexpr float kVanishScale = 0.1f;
constexpr float kVanishY = 960;
}  // namespace

void MapScene::SetNpcDead(int person, int value, int tag) {
    if (tag < 0) return;
    // Person numbers beyond the flags (no such person stands on a map) are ignored.
    if (person < 0 || person >= static_cast<int>(std::size(NpcDeadFlag))) return;
    NpcDeadFlag[person] = value;
    if (!Instance) return;
    eng::Node* picture = Instance->getChildByTag(tag);
    if (!picture) return;
    picture->runAction(eng::Sequence::create(
        eng::Blink::create(kBlinkSeconds, kBlinks),
        eng::Spawn::create(eng::ScaleTo::create(kVanishSeconds, kVanishScale),
                           eng::FadeOut::create(kVanishSeconds),
                           eng::MoveTo::create(kVanishSeconds, {picture->getPositionX(), kVanishY})),
        eng::Hide::create()));
}
