#pragma once

#include <functional>
#include <memory>

#include "eng/Geometry.h"

namespace eng {

class Node;

// One finger, in design coordinates.
struct Touch {
    int id = 0;
    Vec2 location;  // now
    Vec2 previous;  // at the last phase
    Vec2 start;     // at touch-began
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A single-touch listener bound to a node (Node::addTouchListener).
// onBegan answers whether the listener takes the touch; only a listener
// that took it gets the later phases. A swallowing listener that takes a
// touch hides it from every listener below.
class TouchListener {
  public:
    static std::shared_ptr<TouchListener> create(bool swallow = true) {
        auto l = std::make_shared<TouchListener>();
        l->swallowTouches = swallow;
        return l;
    }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = true;
    // A disabled listener is skipped at touch-began.
    bool enabled = true;

    Node* node() const { return node_; }
    bool isAttached() const { return node_ != nullptr; }

  private:
    friend class Node;
    friend class TouchDispatcher;
    Node* node_ = nullptr;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;

}  // namespace eng
