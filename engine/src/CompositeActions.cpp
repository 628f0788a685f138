/*
 * Builds actions out of other actions: one after another, side by side, a fixed number of times,
 * or without end. A composite starts its children on its own target and drives them from step.
 * Where children follow each other, the time one leaves unused goes to the next within the same
 * call. After a child's step the composite checks stopped_, since a call-back in the child may
 * have stopped the whole composite.
 */
#include "eng/CompositeActions.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}
Micros totalDuration(const std::vector<ActionPtr>& v) {
    Micros sum = 0;
    for (auto& a : v) sum += a->duration();
    return sum;
}
Micros longestDuration(const std::vector<ActionPtr>& v) {
    Micros m = 0;
    for (auto& a : v) m = std::max(m, a->duration());
    return m;
}
std::vector<ActionPtr> clones(const std::vector<ActionPtr>& v) {
    std::vector<ActionPtr> out;
    for (auto& a : v) out.push_back(a->clone());
    return out;
}
}  // namespace

// ---------------------------------------------------------------- Sequence

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

// The base starts with 0 because the length can be summed only after the nulls are gone.
Sequence::Sequence(std::vector<ActionPtr> steps) : Action(0), steps_(withoutNulls(std::move(steps))) {
    duration_ = totalDuration(steps_);
}

void Sequence::start(Node* target) {
    Action::start(target);
    index_ = 0;
    if (!steps_.empty()) steps_[0]->start(target);
}

Micros Sequence::step(Micros dt) {
    if (done_ || stopped_) return dt;
    while (index_ < steps_.size()) {
        // This copy of the pointer keeps the child alive while its step runs.
        ActionPtr cur = steps_[index_];
        // With children of 100 and 50 and a dt of 120, the first returns 20 and the second runs
        // those 20 at once.
        dt = cur->step(dt);
        if (stopped_) return 0;  // a call-back removed the node
        if (!cur->isDone()) return 0;
        // A child starts only when its turn comes, so a MoveBy here reads its start position after
        // the move before it has ended.
        if (++index_ < steps_.size()) steps_[index_]->start(target_);
    }
    // An empty sequence gets here directly and returns dt untouched.
    done_ = true;
    return dt;
}

void Sequence::stop() {
    // Only the current child needs stopping: earlier ones are done and later ones have not
    // started.
    if (!stopped_ && index_ < steps_.size()) steps_[index_]->stop();
    Action::stop();
}

ActionPtr Sequence::clone() const {
    return std::make_shared<Sequence>(clones(steps_));
}

ActionPtr Sequence::reverse() const {
    std::vector<ActionPtr> r;
    // Order and steps both turn round: A, B becomes the reverse of B, then the reverse of A.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) r.push_back((*it)->reverse());
    return std::make_shared<Sequence>(std::move(r));
}

// ---------------------------------------------------------------- Spawn

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> parts) {
    return std::make_shared<Spawn>(std::move(parts));
}

Spawn::Spawn(std::vector<ActionPtr> parts) : Action(0), parts_(withoutNulls(std::move(parts))) {
    duration_ = longestDuration(parts_);
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& p : parts_) p->start(target);
}

Micros Spawn::step(Micros dt) {
    if (done_ || stopped_) return dt;
    for (auto& p : parts_) {
        // What a part leaves unused is dropped here. The leftover comes from the spawn's own
        // clock: parts of 30 and 100 with a dt of 120 return 20.
        if (!p->isDone()) p->step(dt);
        if (stopped_) return 0;
    }
    // The spawn's own clock runs like any timed action's.
    return Action::step(dt);
}

void Spawn::stop() {
    if (!stopped_)
        for (auto& p : parts_) p->stop();
    Action::stop();
}

ActionPtr Spawn::clone() const {
    return std::make_shared<Spawn>(clones(parts_));
}

ActionPtr Spawn::reverse() const {
    std::vector<ActionPtr> r;
    for (auto& p : parts_) r.push_back(p->reverse());
    return std::make_shared<Spawn>(std::move(r));
}

// ---------------------------------------------------------------- Repeat

std::shared_ptr<Repeat> Repeat::create(const ActionPtr& inner, int times) {
    return std::make_shared<Repeat>(inner, times);
}

Repeat::Repeat(const ActionPtr& inner, int times) : Action(0), inner_(inner), times_(std::max(0, times)) {
    // Without an inner action there are zero rounds, so start and step never reach the null
    // pointer.
    if (!inner_) times_ = 0;
    duration_ = inner_ ? inner_->duration() * times_ : 0;
}

void Repeat::start(Node* target) {
    Action::start(target);
    count_ = 0;
    if (times_ > 0) inner_->start(target);
}

Micros Repeat::step(Micros dt) {
    if (done_ || stopped_) return dt;
    while (count_ < times_) {
        dt = inner_->step(dt);
        if (stopped_) return 0;
        if (!inner_->isDone()) return 0;
        // Each round starts the same inner object again, so its start has to reset its progress.
        if (++count_ < times_) inner_->start(target_);
    }
    done_ = true;
    return dt;
}

void Repeat::stop() {
    if (!stopped_ && inner_) inner_->stop();
    Action::stop();
}

ActionPtr Repeat::clone() const {
    return std::make_shared<Repeat>(inner_ ? inner_->clone() : nullptr, times_);
}

ActionPtr Repeat::reverse() const {
    return std::make_shared<Repeat>(inner_ ? inner_->reverse() : nullptr, times_);
}

// ---------------------------------------------------------------- RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::create(const ActionPtr& inner) {
    return std::make_shared<RepeatForever>(inner);
}

RepeatForever::RepeatForever(const ActionPtr& inner) : Action(0), inner_(inner) {}

void RepeatForever::start(Node* target) {
    Action::start(target);
    if (inner_) inner_->start(target);
}

// Does not set done_ and returns 0 on every path, so the loop runs until stop and passes no time
// on.
Micros RepeatForever::step(Micros dt) {
    if (stopped_ || !inner_) return 0;
    while (true) {
        dt = inner_->step(dt);
        if (stopped_ || !inner_->isDone()) return 0;
        inner_->start(target_);
        // An inner action of no time would loop without end within one step.
        if (dt <= 0 || inner_->duration() == 0) return 0;
    }
}

void RepeatForever::stop() {
    if (!stopped_ && inner_) inner_->stop();
    Action::stop();
}

ActionPtr RepeatForever::clone() const {
    return std::make_shared<RepeatForever>(inner_ ? inner_->clone() : nullptr);
}

ActionPtr RepeatForever::reverse() const {
    return std::make_shared<RepeatForever>(inner_ ? inner_->reverse() : nullptr);
}

}  // namespace eng
