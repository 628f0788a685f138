/*
 * Steps the actions attached to nodes. An entry is first marked dead and later erased by sweep,
 * which holds off while update walks the list by index, so a step may add or remove actions.
 */
#include "eng/ActionManager.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Node.h"

namespace eng {

void ActionManager::add(Node* target, const ActionPtr& action, Micros startedAt) {
    if (!target || !action) return;
    entries_.push_back({target, action, startedAt, false});
    ++target->actionCount_;
}

void ActionManager::kill(Entry& e) {
    // A second kill would lower the node's actionCount_ twice.
    if (e.dead) return;
    e.dead = true;
    ++deadCount_;
    --e.target->actionCount_;
    e.action->stop();
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) kill(e);
    sweep();
}

void ActionManager::sweep() {
    if (updating_ || deadCount_ == 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
    deadCount_ = 0;
}

void ActionManager::update(Micros frameStart, Micros frameEnd) {
    updating_ = true;
    // Entries appended during this pass wait for the next one.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || !entries_[i].target->isActive()) continue;
        // An action added late gets only its own share: frame 0 to 100, started at 40, gives 60.
        const Micros dt = std::max<Micros>(0, frameEnd - std::max(frameStart, entries_[i].startedAt));
        // Copies: the step may start actions (growing the vector) or remove
        // the target, and both must outlive the call.
        ActionPtr action = entries_[i].action;
        Ptr<Node> guard(entries_[i].target);
        action->step(dt);
        if (action->isDone()) kill(entries_[i]);
    }
    updating_ = false;
    sweep();
}

void ActionManager::clear() {
    for (auto& e : entries_)
        if (!e.dead) e.target->actionCount_ = 0;
    entries_.clear();
    deadCount_ = 0;
}

}  // namespace eng
