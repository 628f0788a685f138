#pragma once

#include <memory>
#include <vector>

#include "eng/Clock.h"

namespace eng {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

// Runs the timed actions of all nodes, in the order they were started.
// Survives its targets, and other actions on them, being removed while it
// updates: removed entries are only marked and swept after the pass.
class ActionManager {
  public:
    // An action's time starts at `startedAt`, the engine time when it was
    // run: one started inside a frame gets only the rest of that frame.
    void add(Node* target, const ActionPtr& action, Micros startedAt);
    void removeAll(Node* target);
    std::size_t runningCount() const { return entries_.size() - deadCount_; }

    // Steps the actions of active targets over the frame that ends at
    // frameEnd; actions started during the pass first step in the next frame.
    void update(Micros frameStart, Micros frameEnd);
    void clear();

  private:
    struct Entry {
        Node* target;
        ActionPtr action;
        Micros startedAt;
        bool dead;
    };
    void kill(Entry& e);
    void sweep();

    std::vector<Entry> entries_;
    std::size_t deadCount_ = 0;
    bool updating_ = false;
};

}  // namespace eng
