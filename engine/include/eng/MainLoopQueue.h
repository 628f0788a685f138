#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work to run on the main thread in the frame's main-loop phase, first in,
// first out. Work queued while the queue runs waits for the next frame.
// post() may be called from any thread.
class MainLoopQueue {
  public:
    void post(std::function<void()> work);
    void runPending();
    std::size_t pendingCount() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
