#include "eng/ui/Widget.h"

namespace eng::ui {

bool Widget::init() {
    listener_ = TouchListener::create(true);
    listener_->enabled = touchEnabled_;
    // The listener dies with this node, so the raw pointer never dangles.
    listener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    addTouchListener(listener_);
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (listener_) listener_->enabled = enabled;
}

void Widget::setSwallowTouches(bool swallow) {
    if (listener_) listener_->swallowTouches = swallow;
}

bool Widget::isInteractive() const {
    if (!touchEnabled_) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && !w->isEnabled()) return false;
    }
    return true;
}

bool Widget::hitsAt(const Vec2& world) const {
    if (!hitTest(world)) return false;
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->isClippingEnabled() && !w->hitTest(world)) return false;
    }
    return true;
}

void Widget::report(TouchEventType type) {
    if (touchCallback_) {
        // A copy: the handler may replace itself.
        TouchCallback callback = touchCallback_;
        callback(this, type);
    }
}

void Widget::handUp(TouchEventType type, const Touch& touch) {
    // Each ancestor is held while it hears: its event may close the pop-up
    // around it, and the walk goes on from it to its parent.
    for (Ptr<Node> n(getParent()); n; n = Ptr<Node>(n->getParent()))
        if (auto* w = dynamic_cast<Widget*>(n.get())) w->interceptTouch(type, this, touch);
}

void Widget::cancelPress() {
    if (!pressed_) return;
    takenOver_ = true;
    setHighlighted(false);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isInteractive() || !hitsAt(touch.location)) return false;
    auto alive = keepAlive(this);
    pressed_ = true;
    takenOver_ = false;
    setHighlighted(true);
    report(TouchEventType::Began);
    handUp(TouchEventType::Began, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    auto alive = keepAlive(this);
    if (pressed_ && !takenOver_) setHighlighted(hitsAt(touch.location));
    report(TouchEventType::Moved);
    handUp(TouchEventType::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    auto alive = keepAlive(this);
    // Parents hear of the release first, so a list knows whether it scrolled
    // before the row decides between ended and canceled.
    handUp(TouchEventType::Ended, touch);
    const bool released = pressed_ && !takenOver_ && isInteractive() && hitsAt(touch.location);
    pressed_ = false;
    takenOver_ = false;
    setHighlighted(false);
    if (released) {
        report(TouchEventType::Ended);
        onReleased();
    } else {
        report(TouchEventType::Canceled);
    }
}

void Widget::onTouchCancelled(const Touch& touch) {
    auto alive = keepAlive(this);
    handUp(TouchEventType::Canceled, touch);
    pressed_ = false;
    takenOver_ = false;
    setHighlighted(false);
    report(TouchEventType::Canceled);
}

}  // namespace eng::ui
