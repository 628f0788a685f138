#include "eng/MainLoopQueue.h"

namespace eng {

void MainLoopQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainLoopQueue::runPending() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        now.swap(pending_);
    }
    // Work queued from here on lands in pending_ and waits a frame.
    for (auto& work : now) work();
}

std::size_t MainLoopQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

void MainLoopQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}

}  // namespace eng
