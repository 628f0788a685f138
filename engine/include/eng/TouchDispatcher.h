#pragma once

#include <vector>

#include "eng/Touch.h"

namespace eng {

class Node;

// Delivers touches to the listeners of the running scene.
//
// At touch-began the listeners are collected in drawing order, top-most
// first (children above their parent, higher z first, later-added first
// at equal z; several listeners on one node: later-added first). That list
// is a snapshot: a listener added meanwhile does not see the current touch,
// a removed one gets no further phases. Listeners are asked whatever their
// node's visibility. Single touch only: a second finger is ignored.
class TouchDispatcher {
  public:
    void dispatch(Node* scene, TouchPhase phase, int id, const Vec2& location);
    // Ends the current touch with cancelled (scene change, loop stop).
    void cancelCurrent();
    void clear();

    // Listeners of the subtree in the order they would be asked.
    static void collect(Node* root, std::vector<TouchListener*>& out);

    // Called when a listener leaves its node: while touch-began asks the
    // listeners (a snapshot of plain pointers, cheap over thousands), the
    // dispatcher keeps a removed one alive until the asking is over.
    void retire(const TouchListenerPtr& listener) {
        if (asking_) retired_.push_back(listener);
    }

  private:
    void began(Node* scene);
    void forward(TouchPhase phase);

    bool active_ = false;
    bool asking_ = false;
    std::vector<TouchListener*> asked_;
    std::vector<TouchListenerPtr> retired_;
    Touch touch_;
    std::vector<TouchListenerPtr> claimed_;
};

}  // namespace eng
