#include "eng/TouchDispatcher.h"

#include "eng/Node.h"

namespace eng {

namespace {
// The owning handle of a listener that is still on its node.
TouchListenerPtr findOwner(TouchListener* l) {
    for (auto& p : l->node()->getTouchListeners())
        if (p.get() == l) return p;
    return nullptr;
}
}  // namespace

void TouchDispatcher::collect(Node* root, std::vector<TouchListener*>& out) {
    // Reverse drawing order: children drawn above the node (z >= 0) from the
    // last, then the node, then the children drawn beneath it.
    const auto& kids = root->getChildren();
    std::size_t i = kids.size();
    while (i > 0 && kids[i - 1]->getLocalZOrder() >= 0) collect(kids[--i].get(), out);
    const auto& own = root->getTouchListeners();
    for (auto it = own.rbegin(); it != own.rend(); ++it) out.push_back(it->get());
    while (i > 0) collect(kids[--i].get(), out);
}

void TouchDispatcher::dispatch(Node* scene, TouchPhase phase, int id, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        if (active_ || !scene) return;  // single touch: further fingers are ignored
        active_ = true;
        touch_ = Touch{id, location, location, location};
        began(scene);
        return;
    }
    if (!active_ || id != touch_.id) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    forward(phase);
}

void TouchDispatcher::began(Node* scene) {
    std::vector<TouchListener*> asked;
    asked.swap(asked_);  // reuses the buffer; a nested dispatch gets its own
    asked.clear();
    collect(scene, asked);
    claimed_.clear();
    const bool outer = !asking_;
    asking_ = true;
    for (TouchListener* l : asked) {
        // Skips listeners removed, or whose node left the scene, since the snapshot.
        if (!l->node_ || !l->node_->isRunning() || !l->enabled || !l->onBegan) continue;
        Ptr<Node> guard(l->node_);
        const bool took = l->onBegan(touch_);
        if (!took) continue;
        if (l->node_) {
            if (TouchListenerPtr owner = findOwner(l)) claimed_.push_back(owner);
        }
        if (l->swallowTouches) break;
    }
    if (outer) {
        asking_ = false;
        retired_.clear();
    }
    asked.swap(asked_);
    // An untaken touch stays the current one until it ends, so a second
    // finger is still ignored.
}

void TouchDispatcher::forward(TouchPhase phase) {
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    std::vector<TouchListenerPtr> targets = claimed_;
    const Touch touch = touch_;
    if (last) {
        claimed_.clear();
        active_ = false;
    }
    for (auto& l : targets) {
        if (!l->node_) continue;  // removed since it took the touch
        Ptr<Node> guard(l->node_);
        switch (phase) {
            case TouchPhase::Moved:
                if (l->onMoved) l->onMoved(touch);
                break;
            case TouchPhase::Ended:
                if (l->onEnded) l->onEnded(touch);
                break;
            case TouchPhase::Cancelled:
                if (l->onCancelled) l->onCancelled(touch);
                break;
            case TouchPhase::Began:
                break;
        }
    }
}

void TouchDispatcher::cancelCurrent() {
    if (active_) forward(TouchPhase::Cancelled);
}

void TouchDispatcher::clear() {
    active_ = false;
    claimed_.clear();
}

}  // namespace eng
