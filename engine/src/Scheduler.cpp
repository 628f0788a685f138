/*
 * Runs per-node timers and per-frame updates on a clock counted in microseconds. Timers live in
 * timers_, are indexed by node in byNode_, and are ordered by due time in heap_. Heap entries are
 * not removed when a timer is paused or dropped; they are recognised as outdated when they reach
 * the top. beginFrame has to come before fireDueTimers, which works within the frame bounds it
 * sets.
 */
#include "eng/Scheduler.h"

#include <algorithm>

#include "eng/Node.h"

namespace eng {

struct Scheduler::Timer {
    std::uint64_t id;
    Node* target;
    std::string key;
    std::function<void(float)> fn;
    Micros interval;
    bool repeat;
    std::uint64_t seq;
    Micros due = 0;
    Micros remaining = 0;   // while paused
    std::uint64_t gen = 0;  // heap entries of older generations are stale
    bool paused = false;
};

namespace {
// Min-heap on (due, seq): std heap functions keep the largest on top.
struct Later {
    template <class E>
    bool operator()(const E& l, const E& r) const {
        // Timers due at the same moment fire in the order they were created, since seq stays with
        // a timer when it repeats.
        return l.due != r.due ? l.due > r.due : l.seq > r.seq;
    }
};
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Raising gen outdates earlier entries, so a timer has at most one valid entry in the heap.
void Scheduler::push(Timer& t) {
    ++t.gen;
    heap_.push_back({t.due, t.seq, t.id, t.gen});
    std::push_heap(heap_.begin(), heap_.end(), Later());
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return nullptr;
    for (std::uint64_t id : it->second) {
        Timer* t = timers_.at(id).get();
        if (t->key == key) return t;
    }
    return nullptr;
}

bool Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn, Micros interval,
                         bool repeat) {
    // Keys are unique per node, and a second timer under the same key is refused rather than
    // replacing the first.
    if (!target || find(target, key)) return false;
    auto t = std::make_shared<Timer>();
    t->id = nextId_++;
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max<Micros>(0, interval);
    t->repeat = repeat;
    t->seq = nextSeq_++;
    if (target->isActive()) {
        t->due = now_ + t->interval;
        push(*t);
    } else {
        // A timer on an inactive node stays out of the heap until resumeTarget gives it a due
        // time.
        t->paused = true;
        t->remaining = t->interval;
    }
    byNode_[target].push_back(t->id);
    ++target->timerCount_;
    timers_.emplace(t->id, std::move(t));
    return true;
}

// Keeps timers_, byNode_ and the node's timerCount_ in step. The heap entry remains and is skipped
// later because its id is no longer found.
void Scheduler::remove(std::uint64_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Node* target = it->second->target;
    timers_.erase(it);
    auto nit = byNode_.find(target);
    if (nit != byNode_.end()) {
        auto& ids = nit->second;
        ids.erase(std::find(ids.begin(), ids.end(), id));
        if (ids.empty()) byNode_.erase(nit);
    }
    --target->timerCount_;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) remove(t->id);
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    // remove edits this list and may erase its map entry, so the ids are copied first.
    std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids) remove(id);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key);
}

void Scheduler::pauseTarget(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    for (std::uint64_t id : it->second) {
        Timer& t = *timers_.at(id);
        if (t.paused) continue;
        t.paused = true;
        // Keeps the time left: a timer due at 500 and paused at 300 has 200 remaining, so resuming
        // at 1000 makes it due at 1200.
        t.remaining = std::max<Micros>(0, t.due - now_);
        ++t.gen;
    }
}

void Scheduler::resumeTarget(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    for (std::uint64_t id : it->second) {
        Timer& t = *timers_.at(id);
        if (!t.paused) continue;
        t.paused = false;
        t.due = now_ + t.remaining;
        push(t);
    }
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target || target->updateScheduled_) return;
    target->updateScheduled_ = true;
    updates_.push_back(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!target || !target->updateScheduled_) return;
    target->updateScheduled_ = false;
    auto it = std::find(updates_.begin(), updates_.end(), target);
    // The slot is emptied, not erased, because runUpdates may be looping over the indexes; it
    // compacts the list afterwards.
    if (it != updates_.end()) *it = nullptr;
    updatesDirty_ = true;
}

void Scheduler::beginFrame(Micros frameEnd) {
    frameStart_ = now_;
    frameEnd_ = frameEnd;
    now_ = frameEnd;
}

void Scheduler::runUpdates(float seconds) {
    // The count is fixed up front, so nodes added by an update wait for the next frame.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = updates_[i];
        if (!node || !node->isActive()) continue;
        Ptr<Node> guard(node);
        node->update(seconds);
    }
    if (updatesDirty_) {
        updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
        updatesDirty_ = false;
    }
}

void Scheduler::fireDueTimers() {
    // Timers made from here on wait for the next frame.
    const std::uint64_t limit = nextSeq_;
    std::vector<HeapEntry> deferred;
    while (!heap_.empty() && heap_.front().due <= frameEnd_) {
        std::pop_heap(heap_.begin(), heap_.end(), Later());
        const HeapEntry e = heap_.back();
        heap_.pop_back();
        auto it = timers_.find(e.id);
        if (it == timers_.end()) continue;
        std::shared_ptr<Timer> t = it->second;
        if (t->paused || t->gen != e.gen) continue;
        if (t->seq >= limit) {
            // Entries of timers made during this pass are set aside and put back unchanged.
            // Otherwise a callback that schedules a zero-delay timer each time would keep the loop
            // going.
            deferred.push_back(e);
            continue;
        }
        // Callbacks see the moment their timer was due. In a frame from 0 to 100, an interval of
        // 30 fires at 30, 60 and 90, and 120 is left for later.
        now_ = std::max(e.due, frameStart_);
        if (t->repeat) {
            // A zero interval means once a frame, not an endless catch-up.
            t->due = t->interval > 0 ? t->due + t->interval : frameEnd_ + 1;
            // Requeued or removed before the callback runs, so the callback can unschedule a
            // repeating timer or reuse the key of a finished one.
            push(*t);
        } else {
            remove(t->id);
        }
        // The callback may release the node's last other reference; t likewise keeps the running
        // function alive.
        Ptr<Node> guard(t->target);
        t->fn(toSeconds(t->interval));
    }
    for (const HeapEntry& e : deferred) {
        heap_.push_back(e);
        std::push_heap(heap_.begin(), heap_.end(), Later());
    }
    now_ = frameEnd_;
}

void Scheduler::clear() {
    for (auto& kv : timers_) kv.second->target->timerCount_ = 0;
    timers_.clear();
    byNode_.clear();
    heap_.clear();
    for (Node* n : updates_)
        if (n) n->updateScheduled_ = false;
    updates_.clear();
    updatesDirty_ = false;
    now_ = frameStart_ = frameEnd_ = 0;
}

}  // namespace eng
