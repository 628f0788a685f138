#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Ref.h"

namespace eng {

class Action;
class Scene;
class TouchListener;
using ActionPtr = std::shared_ptr<Action>;
using TouchListenerPtr = std::shared_ptr<TouchListener>;
using TimerFn = std::function<void(float)>;

// A node of the scene tree.
//
// Ownership: a parent holds a reference to each child; create() helpers
// return a Ptr. Removing a child drops the parent's reference; with cleanup
// (the default) its subtree also loses its timers, timed actions (their end
// call-backs do not run) and touch listeners. detachFromParent() takes a
// node out without cleanup and hands back the last reference, so it can be
// added elsewhere with its timers and actions intact.
//
// Children are kept sorted by local z, equal z in the order they were
// added; lookups by name and tag scan the direct children in that order and
// return the first match.
class Node : public Ref {
  public:
    static Ptr<Node> create() { return eng::create<Node>(); }

    Node();
    ~Node() override;

    // Set-up hook run by create(); returning false makes create() yield null.
    virtual bool init() { return true; }

    // --- identity ---
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // -1 by default; never 0, since the game numbers map columns from 0.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- geometry ---
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { set(position_, p); }
    void setPosition(float x, float y) { set(position_, {x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { set(position_.x, x); }
    void setPositionY(float y) { set(position_.y, y); }
    // 0..1 per axis, (0, 0) is the bottom left of the content.
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { set(anchor_, a); }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { set(contentSize_, s); }
    // Where the content rectangle starts in the node's own coordinates:
    // (0, 0) except for nodes drawn around their own origin, such as a
    // skeletal figure whose origin is its feet. Anchors, bounding boxes and
    // hit tests are taken from this rectangle.
    const Vec2& getContentOrigin() const { return contentOrigin_; }
    Rect getContentRect() const {
        return {contentOrigin_.x, contentOrigin_.y, contentSize_.width, contentSize_.height};
    }
    // Negative scale mirrors the node about its anchor.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScaleX(float s) { set(scaleX_, s); }
    void setScaleY(float s) { set(scaleY_, s); }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        set(scaleX_, sx);
        set(scaleY_, sy);
    }
    // In-plane rotation in degrees, clockwise on screen.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { set(rotation_, degrees); }
    // Rotation about the vertical axis in degrees; shows as a horizontal
    // squeeze by its cosine (and counts so in hit tests).
    float getRotationY() const { return rotationY_; }
    void setRotationY(float degrees) { set(rotationY_, degrees); }

    // --- look ---
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }

    // Text shown by the node, for nodes that show one (labels, buttons with
    // a caption, text fields); nullopt for the others. The test kit reads
    // labels through this.
    virtual std::optional<std::string> getText() const { return std::nullopt; }

    // Whether the children drawn above this node are cut at its content
    // rectangle when drawn (clipping widgets).
    virtual bool clipsChildren() const { return false; }

    // --- tree ---
    Node* getParent() const { return parent_; }
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    int getLocalZOrder() const { return z_; }
    // Re-sorts the node among its siblings (last of its new z group).
    void setLocalZOrder(int z);

    void addChild(Node* child, int z = 0);
    void addChild(Node* child, int z, const std::string& name);
    template <class T>
    void addChild(const Ptr<T>& child, int z = 0) {
        addChild(static_cast<Node*>(child.get()), z);
    }
    template <class T>
    void addChild(const Ptr<T>& child, int z, const std::string& name) {
        addChild(static_cast<Node*>(child.get()), z, name);
    }

    void removeChild(Node* child, bool cleanup = true);
    // No-op when there is no such child; removes the first of that name.
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Takes the node out of its parent without cleanup and returns it alive.
    Ptr<Node> detachFromParent();

    // First direct child in drawing order; null when there is none.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Depth-first search below this node (children before grandchildren of
    // later siblings); prefer the direct lookups where the order matters.
    Node* findDescendantByName(const std::string& name) const;

    // The scene this node belongs to, or null.
    Scene* getScene() const;
    // True while the node is in the tree of a scene that the director runs.
    bool isRunning() const { return running_; }
    // Running and not paused (the outgoing scene of a fade is paused).
    bool isActive() const { return running_ && !paused_; }

    // --- transforms ---
    // Parent space from node space: position, rotation, scale, anchor.
    // Both are kept until the node or an ancestor moves, so hit tests and
    // the draw walk cost one product per changed node, not a whole chain.
    const Affine& nodeToParentTransform() const;
    const Affine& nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Node space from world space; a degenerate transform (scale 0) maps
    // everything far away so nothing hits.
    Vec2 convertToNodeSpace(const Vec2& world) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    // Hit test through the inverse transform against the content rectangle,
    // or against the given rectangle in the node's own coordinates.
    bool hitTest(const Vec2& world) const;
    bool hitTest(const Vec2& world, const Rect& localRect) const;
    Vec2 worldCenter() const {
        return convertToWorldSpace(
            {contentOrigin_.x + contentSize_.width / 2, contentOrigin_.y + contentSize_.height / 2});
    }

    // --- keyed timers (seconds) ---
    // Repeating: first call one interval after scheduling; intervals shorter
    // than a frame catch up, one call per whole interval elapsed.
    // A key names one timer per node: while a key is pending on this node,
    // scheduling it again (either kind) keeps the pending timer and drops
    // the new one. Returns false when dropped.
    bool schedule(TimerFn fn, float interval, const std::string& key);
    // Once-only: stops being pending before its call-back runs, so the
    // call-back may schedule the same key again.
    bool scheduleOnce(TimerFn fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllTimers();
    bool isScheduled(const std::string& key) const;
    // Per-frame step: update() every frame while the node is active.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // --- timed actions ---
    // Starts at once (start values are read now); runs while the node is
    // active. An action already running elsewhere is cloned.
    ActionPtr runAction(const ActionPtr& action);
    // Stops this node's actions (not its children's); end call-backs do not run.
    void stopAllActions();
    int getNumberOfRunningActions() const { return actionCount_; }

    // --- touches ---
    // Binds a single-touch listener to this node; it is asked in the node's
    // drawing order and dropped with the node.
    void addTouchListener(const TouchListenerPtr& listener);
    void removeTouchListener(const TouchListenerPtr& listener);
    void removeAllTouchListeners();
    const std::vector<TouchListenerPtr>& getTouchListeners() const { return listeners_; }

  protected:
    void setContentOrigin(const Vec2& origin) { set(contentOrigin_, origin); }

    // Called when the node joins / leaves a running scene.
    virtual void onEnter();
    virtual void onExit();

  private:
    friend class Director;
    friend class Scheduler;
    friend class ActionManager;

    template <class T>
    void set(T& field, const T& value) {
        field = value;
        transformChanged();
    }
    // The local transform is stale, and the world transforms of this node
    // and everything below it.
    void transformChanged();
    void worldChanged();
    // World space to node space; false when the transform cannot be undone.
    bool worldToNode(const Vec2& world, Vec2& local) const;

    void insertSorted(Node* child);
    void enterTree();
    void exitTree();
    void cleanupTree();
    void setPausedTree(bool paused);
    void setPaused(bool paused);

    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 contentOrigin_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationY_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int z_ = 0;

    // Cached transforms. A stale world transform implies stale ones below.
    mutable Affine local_;
    mutable Affine world_;
    mutable Affine worldInverse_;
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    mutable bool invertible_ = false;

    bool running_ = false;
    bool paused_ = false;
    bool updateScheduled_ = false;
    int timerCount_ = 0;
    int actionCount_ = 0;
    std::vector<TouchListenerPtr> listeners_;
};

}  // namespace eng
