#include "ui/Popup.h"

#include "data/SoundManager.h"
#include "eng/CompositeActions.h"
#include "eng/Director.h"
#include "eng/InstantActions.h"
#include "eng/Touch.h"
#include "eng/ui/Button.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "world/MapScene.h"

namespace popup {

namespace {

// The root's tag marks a layer whose close has begun, so that a second tap
// (or two releases queued before the first close runs) cannot close the
// next pop-up of the kind that the first report opened.
constexpr int kClosingTag = -2;

// The oldest layer of that name, marked closing; null when there is none or
// it is closing already.
eng::Node* BeginClose(const std::string& layerName) {
    eng::Node* layer = Oldest(layerName);
    if (!layer || layer->getTag() == kClosingTag) return nullptr;
    layer->setTag(kClosingTag);
    return layer;
}

void MakeModal(eng::Node& container, std::function<void()> tapAway) {
    auto listener = eng::TouchListener::create(true);
    listener->onBegan = [](const eng::Touch&) { return true; };
    listener->onEnded = [tapAway = std::move(tapAway)](const eng::Touch&) {
        if (tapAway) tapAway();
    };
    container.addTouchListener(listener);
}

}  // namespace

eng::Node* Host() {
    return MapScene::Instance;
}

eng::Node* Oldest(const std::string& layerName) {
    eng::Node* host = Host();
    return host ? host->getChildByName(layerName) : nullptr;
}

eng::Node* Open(const std::string& layout, const std::string& layerName, std::function<void()> tapAway) {
    eng::Node* host = Host();
    if (!host) return nullptr;
    eng::Ptr<eng::ui::Widget> layer = eng::ui::loadLayout(layout);
    layer->setName(layerName);
    host->addChild(layer, static_cast<int>(host->getChildrenCount()));
    MakeModal(LayoutNodes::Get<eng::ui::Panel>(layer.get(), kContainer), std::move(tapAway));
    return layer.get();
}

void OnRelease(eng::ui::Button& button, std::function<void()> act) {
    button.addTouchEventListener([act = std::move(act)](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::Ended) return;
        SoundManager::Play(kButtonSound);
        if (act) act();
    });
}

eng::Node* Close(const std::string& layerName, const std::string& panelPath, const eng::ActionPtr& exit,
                 std::function<void()> after) {
    eng::Node* layer = Oldest(layerName);
    if (!layer) return nullptr;
    return Close(layerName, LayoutNodes::Get<eng::ui::Panel>(layer, panelPath), exit, std::move(after));
}

eng::Node* Close(const std::string& layerName, eng::Node& node, const eng::ActionPtr& exit,
                 std::function<void()> after) {
    eng::Node* layer = BeginClose(layerName);
    if (!layer) return nullptr;
    node.stopAllActions();
    // Removing the layer cancels this action, so the end runs only while the
    // layer is still there.
    node.runAction(eng::Sequence::create(exit, eng::CallFunc::create([layer, after = std::move(after)] {
                                             layer->removeFromParent();
                                             if (after) after();
                                         })));
    return layer;
}

eng::Node* CloseNextStep(const std::string& layerName, std::function<void()> after) {
    eng::Node* layer = BeginClose(layerName);
    if (!layer) return nullptr;
    // Held so that a layer removed meanwhile cannot be mistaken for a new
    // one at the same address.
    eng::Ptr<eng::Node> held(layer);
    eng::Director::get().runOnMainLoop([layerName, held, after = std::move(after)] {
        // Removed by other means (the host's scene replaced): no report.
        if (Oldest(layerName) != held.get()) return;
        held->removeFromParent();
        if (after) after();
    });
    return layer;
}

bool IsClosing(const std::string& layerName) {
    const eng::Node* layer = Oldest(layerName);
    return layer && layer->getTag() == kClosingTag;
}

void RemoveOldest(const std::string& layerName) {
    if (eng::Node* layer = Oldest(layerName)) layer->removeFromParent();
}

void Report(ResultCallback& slot, int code, Slot after) {
    const ResultCallback callback = slot;
    if (after == Slot::Empties) slot = nullptr;
    if (callback) callback(code);
}

}  // namespace popup
