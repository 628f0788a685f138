#pragma once

#include <memory>

#include "eng/Clock.h"

namespace eng {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

// A timed change of a node, run through Node::runAction.
//
// start() binds the target and reads the start values; step(dt) advances
// by dt microseconds and returns the part of dt left after the action
// finished (0 while it still runs), which is how a sequence carries
// leftover time into its next step. Durations are whole microseconds.
class Action {
  public:
    explicit Action(Micros duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual ~Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = delete;

    Micros duration() const { return duration_; }
    bool isDone() const { return done_; }
    Node* target() const { return target_; }

    virtual void start(Node* target);
    virtual Micros step(Micros dt);
    // Cancels the action; end call-backs no longer run.
    virtual void stop();

    // A fresh copy that has not started.
    virtual ActionPtr clone() const = 0;
    // The opposite change where one exists (move by, rotate by, ...);
    // otherwise a fresh copy.
    virtual ActionPtr reverse() const { return clone(); }

    // Clears the run state so the action can start again (repeat, clone).
    void resetRunState();

  protected:
    // Progress from 0 to 1; called with 1 exactly once at the end.
    virtual void update(float /*progress*/) {}
    Node* target_ = nullptr;
    Micros duration_;
    Micros elapsed_ = 0;
    bool done_ = false;
    bool stopped_ = false;
};

// Helper for clone(): copies the concrete action with a clean run state.
template <class T>
std::shared_ptr<T> freshCopy(const T& a) {
    auto p = std::make_shared<T>(a);
    p->resetRunState();
    return p;
}

}  // namespace eng
