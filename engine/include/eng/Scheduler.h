#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/Clock.h"

namespace eng {

class Node;

// Keyed timers on nodes and the per-frame steps. Owned by the Director;
// game code reaches it through Node::schedule & co.
//
// Timers due in one frame fire in due-time order, ties in scheduling order;
// while a timer fires, now() is its due time, so a timer scheduled from its
// call-back counts from there (exact text timelines). A timer scheduled
// during the timer phase fires no earlier than the next frame.
// Timers of an inactive node (not in the running scene, or paused) keep
// their remaining time and go on when the node becomes active again.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();

    bool schedule(Node* target, const std::string& key, std::function<void(float)> fn, Micros interval,
                  bool repeat);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    std::size_t timerCount() const { return timers_.size(); }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // The engine clock.
    Micros now() const { return now_; }
    // Frame phases, called by the Director.
    void beginFrame(Micros frameEnd);
    void runUpdates(float seconds);
    void fireDueTimers();

    void clear();

  private:
    struct Timer;
    struct HeapEntry {
        Micros due;
        std::uint64_t seq;
        std::uint64_t id;
        std::uint64_t gen;
    };
    void push(Timer& t);
    void remove(std::uint64_t id);
    Timer* find(const Node* target, const std::string& key) const;

    Micros now_ = 0;
    Micros frameStart_ = 0;
    Micros frameEnd_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::unordered_map<std::uint64_t, std::shared_ptr<Timer>> timers_;
    std::unordered_map<const Node*, std::vector<std::uint64_t>> byNode_;
    std::vector<HeapEntry> heap_;
    std::vector<Node*> updates_;
    bool updatesDirty_ = false;
};

}  // namespace eng
