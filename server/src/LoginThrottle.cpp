/*
 * Keeps a failure count, a running count and a pause end for each account, all under one mutex.
 * begin() admits a password check and counts it as running; finish() takes it off again and either
 * records a failure or, on success, drops the entry. Entries go stale by time and are reset in
 * begin() or swept by makeRoom() when the table is full.
 */
#include "LoginThrottle.h"

#include <algorithm>

namespace vorna::server {

namespace {

constexpr int kFreeFailures = 5;
constexpr auto kMemory = std::chrono::minutes(1);
constexpr auto kFirstPause = std::chrono::seconds(1);
constexpr auto kLongestPause = std::chrono::minutes(5);

// Five failures give 1 second, six give 2, thirteen give 256, and fourteen would give 512 but are
// cut to 300. Capping the shift at 16 keeps it from overflowing however high the count goes.
LoginThrottle::Clock::duration pauseAfter(int failures) {
    const int doublings = std::min(failures - kFreeFailures, 16);
    return std::min<LoginThrottle::Clock::duration>(kFirstPause * (1 << doublings), kLongestPause);
}

}  // namespace

LoginThrottle::LoginThrottle(size_t capacity) : capacity_(capacity) {}

bool LoginThrottle::forgotten(const Failures& failures, Clock::time_point now) {
    // An entry with a check still running is kept, because resetting it would lose the count that
    // finish() decrements.
    return failures.running == 0 && now - std::max(failures.last, failures.pausedUntil) > kMemory;
}

bool LoginThrottle::begin(const std::string& account, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = accounts_.find(account);
    if (found == accounts_.end()) {
        // Room is made before inserting, so the new entry cannot be the one evicted.
        makeRoom(now);
        found = accounts_.emplace(account, Failures{}).first;
    }
    Failures& failures = found->second;
    if (forgotten(failures, now)) failures = Failures{};
    if (now < failures.pausedUntil) return false;
    const int left = kFreeFailures - failures.count;
    // With three failures counted, two checks may run at once and a third is refused. From five
    // failures on, nothing is left, yet one check at a time still passes after the pause because
    // running is then 0.
    if (failures.running > 0 && failures.running >= left) return false;
    ++failures.running;
    return true;
}

void LoginThrottle::finish(const std::string& account, bool passed, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = accounts_.find(account);
    if (found == accounts_.end()) return;
    Failures& failures = found->second;
    --failures.running;
    if (passed) {
        // While other checks run, the entry and its failure count stay, so their results still
        // land on it.
        if (failures.running == 0) accounts_.erase(found);
        return;
    }
    ++failures.count;
    failures.last = now;
    if (failures.count >= kFreeFailures) failures.pausedUntil = now + pauseAfter(failures.count);
}

bool LoginThrottle::isPaused(const std::string& account, Clock::time_point now) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = accounts_.find(account);
    return found != accounts_.end() && now < found->second.pausedUntil;
}

void LoginThrottle::makeRoom(Clock::time_point now) {
    if (accounts_.size() < capacity_) return;
    for (auto it = accounts_.begin(); it != accounts_.end();) {
        it = forgotten(it->second, now) ? accounts_.erase(it) : std::next(it);
    }
    if (accounts_.size() < capacity_) return;
    // Still full: a flood of new names must not wipe the pauses of the
    // accounts under attack, so the entries that pause nobody go first.
    for (auto it = accounts_.begin(); it != accounts_.end();) {
        const Failures& f = it->second;
        it = f.running == 0 && now >= f.pausedUntil ? accounts_.erase(it) : std::next(it);
    }
    if (accounts_.size() < capacity_) return;
    // Full of live pauses: the one ending soonest gives way, so memory stays
    // bounded and a new name is never locked out.
    auto soonest = accounts_.end();
    for (auto it = accounts_.begin(); it != accounts_.end(); ++it) {
        if (it->second.running > 0) continue;
        if (soonest == accounts_.end() || it->second.pausedUntil < soonest->second.pausedUntil) soonest = it;
    }
    if (soonest != accounts_.end()) accounts_.erase(soonest);
}

}  // namespace vorna::server
