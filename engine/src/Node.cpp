/*
 * Keeps a tree of nodes in z order and ties them to the Director's scheduler, actions and touch
 * dispatcher. Parents own their children through Ptr, while parent_ is a back pointer that owns
 * nothing and must be cleared when the link ends. enterTree and exitTree carry the running state
 * through the tree and resume or pause timers with it. Transforms are computed on demand: a change
 * only marks caches stale, and the next read rebuilds them.
 */
#include "eng/Node.h"

#include <algorithm>
#include <cmath>

#include "eng/Action.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/Touch.h"

namespace eng {

Node::Node() = default;

Node::~Node() {
    // Children can outlive this node through other Ptr holders, so they lose their back pointer
    // and the cached world transform that included this node.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->worldChanged();
    }
    Director& d = Director::get();
    // The scheduler holds raw pointers to this node, so it has to withdraw before it dies. The
    // scheduler maintains timerCount_ and updateScheduled_, which tell whether there is anything
    // to withdraw.
    if (timerCount_ > 0) d.scheduler().unscheduleAll(this);
    if (updateScheduled_) d.scheduler().unscheduleUpdate(this);
    if (actionCount_ > 0) d.actions().removeAll(this);
    for (auto& l : listeners_) {
        l->node_ = nullptr;
        d.touches().retire(l);
    }
}

// ---------------------------------------------------------------- tree

void Node::insertSorted(Node* child) {
    // After every sibling of the same z, so equal z keeps the order added.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const Ptr<Node>& n) { return z < n->z_; });
    children_.insert(at, Ptr<Node>(child));
}

// Moves the child here from any earlier parent without dropping its timers, actions or listeners.
// The keep handle holds the child alive while the old parent lets go of its reference.
void Node::addChild(Node* child, int z) {
    if (!child || child == this) return;
    Ptr<Node> keep(child);
    if (child->parent_) child->detachFromParent();
    child->z_ = z;
    child->parent_ = this;
    child->worldChanged();
    insertSorted(child);
    // Entry comes last, so onEnter finds the child already linked and sorted.
    if (running_) child->enterTree();
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, z);
}

// Takes the node out and inserts it behind siblings of equal z, so even an unchanged z can move
// it: with A and B at 0, setting A to 0 gives B, A.
void Node::setLocalZOrder(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    Ptr<Node> keep(this);
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), keep));
    z_ = z;
    parent_->insertSorted(this);
}

// exitTree runs while the child is still linked, so onExit can still reach the parent. Without
// cleanup the timers stay paused and resume on the next entry.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    Ptr<Node> keep(child);
    if (child->running_) child->exitTree();
    if (cleanup) child->cleanupTree();
    // onExit overrides may have moved things; look the child up again.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->worldChanged();
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild edits children_, so this walks a copy. A child that a callback has already moved
    // elsewhere fails the parent check and is left alone.
    std::vector<Ptr<Node>> old = children_;
    for (auto& c : old) removeChild(c.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The returned handle keeps the node alive even if the parent held the last reference.
Ptr<Node> Node::detachFromParent() {
    Ptr<Node> keep(this);
    if (parent_) parent_->removeChild(this, false);
    return keep;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Depth first: a match below the first child wins over a direct child that comes later.
Node* Node::findDescendantByName(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->findDescendantByName(name)) return n;
    }
    return nullptr;
}

// Null when the topmost node is not a Scene, as in a detached subtree.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::onEnter() {}
void Node::onExit() {}

// The pause state is taken from the parent and replaces one set before entry. Children enter
// first, so onEnter runs from the leaves up.
void Node::enterTree() {
    running_ = true;
    paused_ = parent_ ? parent_->paused_ : false;
    if (timerCount_ > 0 && !paused_) Director::get().scheduler().resumeTarget(this);
    // onEnter overrides may change children_, so a copy is walked and children that moved away or
    // already entered are skipped.
    std::vector<Ptr<Node>> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->enterTree();
    onEnter();
}

// Mirrors enterTree: onExit runs here before it runs in the children.
void Node::exitTree() {
    onExit();
    std::vector<Ptr<Node>> kids = children_;
    for (auto& c : kids)
        if (c->running_) c->exitTree();
    if (timerCount_ > 0 && !paused_) Director::get().scheduler().pauseTarget(this);
    running_ = false;
    paused_ = false;
}

void Node::cleanupTree() {
    unscheduleAllTimers();
    unscheduleUpdate();
    stopAllActions();
    removeAllTouchListeners();
    std::vector<Ptr<Node>> kids = children_;
    for (auto& c : kids) c->cleanupTree();
}

void Node::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Outside a running tree only the flag changes; timers there are already held paused.
    if (running_ && timerCount_ > 0) {
        if (paused)
            Director::get().scheduler().pauseTarget(this);
        else
            Director::get().scheduler().resumeTarget(this);
    }
}

void Node::setPausedTree(bool paused) {
    setPaused(paused);
    for (auto& c : children_) c->setPausedTree(paused);
}

// ---------------------------------------------------------------- transforms

void Node::transformChanged() {
    localStale_ = true;
    worldChanged();
}

void Node::worldChanged() {
    // A stale node has stale descendants already.
    if (worldStale_) return;
    // Both flags are set together, so a stale world transform implies a stale inverse.
    worldStale_ = inverseStale_ = true;
    for (auto& c : children_) c->worldChanged();
}

const Affine& Node::nodeToParentTransform() const {
    if (!localStale_) return local_;
    localStale_ = false;
    // Closed form of translate(position) * rotate * scale * translate(-anchor).
    float sx = scaleX_;
    // Only the cosine of rotationY_ is applied, which narrows the node: 60 degrees halves sx.
    if (rotationY_ != 0) sx *= static_cast<float>(std::cos(rotationY_ * M_PI / 180.0));
    const float ax = contentOrigin_.x + anchor_.x * contentSize_.width;
    const float ay = contentOrigin_.y + anchor_.y * contentSize_.height;
    Affine& t = local_;
    if (rotation_ == 0) {
        t.a = sx, t.b = 0, t.c = 0, t.d = scaleY_;
    } else {
        const double r = rotation_ * M_PI / 180.0;
        const float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
        // Clockwise with y up: local +x turns to (cos, -sin).
        t.a = cs * sx, t.b = -sn * sx, t.c = sn * scaleY_, t.d = cs * scaleY_;
    }
    // Chosen so that the anchor lands on position_. With size 100x50, anchor 0.5, scale 2 and
    // position (10, 10), tx is 10 - 100 = -90, and the anchor's x of 50 maps to 100 - 90 = 10.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

// The recursion refreshes all ancestors before this node counts as fresh. worldChanged relies on
// that when it stops at a node that is already stale.
const Affine& Node::nodeToWorldTransform() const {
    if (!worldStale_) return world_;
    // Root first, each level one product: the draw walk's own order.
    world_ = parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
    worldStale_ = false;
    return world_;
}

// The inverse is cached along with whether it exists. When it doesn't, as with a zero scale, the
// result is false and local is left untouched.
bool Node::worldToNode(const Vec2& world, Vec2& local) const {
    const Affine& toWorld = nodeToWorldTransform();
    if (inverseStale_) {
        invertible_ = toWorld.invert(worldInverse_);
        inverseStale_ = false;
    }
    if (!invertible_) return false;
    local = worldInverse_.apply(world);
    return true;
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    Vec2 local;
    // A far-off point stands for "no inverse", so callers that must tell the difference need
    // worldToNode.
    if (!worldToNode(world, local)) return {-1e30f, -1e30f};
    return local;
}

// Axis-aligned box in the parent's space, taken over all four corners because rotation can make
// any of them the extreme: 100x50 turned by 90 degrees gives 50x100.
Rect Node::getBoundingBox() const {
    const Affine& t = nodeToParentTransform();
    const float x0 = contentOrigin_.x, y0 = contentOrigin_.y;
    const float x1 = x0 + contentSize_.width, y1 = y0 + contentSize_.height;
    const Vec2 corners[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}), t.apply({x1, y1})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::hitTest(const Vec2& world) const {
    return hitTest(world, getContentRect());
}

bool Node::hitTest(const Vec2& world, const Rect& localRect) const {
    Vec2 local;
    return worldToNode(world, local) && localRect.contains(local);
}

// ---------------------------------------------------------------- timers

bool Node::schedule(TimerFn fn, float interval, const std::string& key) {
    // Returns false when the key is already in use on this node; the existing timer stays as it
    // is.
    return Director::get().scheduler().schedule(this, key, std::move(fn), toMicros(interval), true);
}

bool Node::scheduleOnce(TimerFn fn, float delay, const std::string& key) {
    return Director::get().scheduler().schedule(this, key, std::move(fn), toMicros(delay), false);
}

void Node::unschedule(const std::string& key) {
    Director::get().scheduler().unschedule(this, key);
}

void Node::unscheduleAllTimers() {
    if (timerCount_ > 0) Director::get().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return timerCount_ > 0 && Director::get().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Director::get().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (updateScheduled_) Director::get().scheduler().unscheduleUpdate(this);
}

// ---------------------------------------------------------------- actions

ActionPtr Node::runAction(const ActionPtr& action) {
    if (!action) return nullptr;
    // An action that has a target or is done is cloned, so the returned pointer, not the argument,
    // is the one that runs.
    ActionPtr a = (action->target() || action->isDone()) ? action->clone() : action;
    a->start(this);
    Director& d = Director::get();
    d.actions().add(this, a, d.now());
    return a;
}

void Node::stopAllActions() {
    if (actionCount_ > 0) Director::get().actions().removeAll(this);
}

// ---------------------------------------------------------------- touches

void Node::addTouchListener(const TouchListenerPtr& listener) {
    if (!listener) return;
    // A listener belongs to one node at a time. Adding it again to the same node moves it to the
    // end, where the dispatcher asks it first.
    if (listener->node_) listener->node_->removeTouchListener(listener);
    listener->node_ = this;
    listeners_.push_back(listener);
}

void Node::removeTouchListener(const TouchListenerPtr& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    (*it)->node_ = nullptr;
    // The dispatcher may be walking raw listener pointers, so it gets the handle before this list
    // drops its own.
    Director::get().touches().retire(*it);
    listeners_.erase(it);
}

void Node::removeAllTouchListeners() {
    if (listeners_.empty()) return;
    TouchDispatcher& touches = Director::get().touches();
    for (auto& l : listeners_) {
        l->node_ = nullptr;
        touches.retire(l);
    }
    listeners_.clear();
}

}  // namespace eng
