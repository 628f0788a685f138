/*
 * Scales a node up on opening and back down on closing, where the shared pop-up close removes the
 * layer at the end.
 */
#include "ui/PlayerScreen.h"

#include "eng/CompositeActions.h"
#include "eng/InstantActions.h"
#include "eng/IntervalActions.h"
#include "eng/Node.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace playerscreen {

void GrowIn(eng::Node& node, std::function<void()> grown) {
    node.setScale(kSmallScale);
    const auto grow = eng::ScaleTo::create(kScaleSeconds, 1);
    if (!grown) {
        node.runAction(grow);
        return;
    }
    node.runAction(eng::Sequence::create(grow, eng::CallFunc::create(std::move(grown))));
}

void ShrinkAway(const std::string& layerName, eng::Node& node) {
    // The main menu returns only after the layer is removed, and not from a repeated close.
    popup::Close(layerName, node, eng::ScaleTo::create(kScaleSeconds, kSmallScale), VUI::EnableMainMenu);
}

}  // namespace playerscreen
