#include "RequestDeadlines.h"

#include <sys/socket.h>

#include <algorithm>

namespace vorna::server {

RequestDeadlines::RequestDeadlines(std::chrono::milliseconds limit)
    : limit_(limit), watcher_([this] { watch(); }) {}

RequestDeadlines::~RequestDeadlines() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    watcher_.join();
}

void RequestDeadlines::restart(int socket, bool counting) {
    std::lock_guard<std::mutex> lock(mutex_);
    sockets_[socket] = Waiting{Clock::now(), counting};
}

void RequestDeadlines::opened(int socket) {
    restart(socket, true);
}
void RequestDeadlines::received(int socket) {
    restart(socket, false);
}
void RequestDeadlines::answered(int socket) {
    restart(socket, true);
}

void RequestDeadlines::closed(int socket) {
    std::lock_guard<std::mutex> lock(mutex_);
    sockets_.erase(socket);
}

void RequestDeadlines::watch() {
    // A fraction of the limit: a connection is cut at most that much late.
    const auto tick = std::max(std::chrono::milliseconds(10), limit_ / 8);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, tick, [this] { return closing_; })) {
        const auto now = Clock::now();
        for (auto& [socket, waiting] : sockets_) {
            if (!waiting.counting || now - waiting.since < limit_) continue;
            // The loop sees the end of the stream and closes the connection
            // itself; the socket stays open until it is told, so it cannot
            // be reused under us.
            ::shutdown(socket, SHUT_RDWR);
            waiting.counting = false;
        }
    }
}

}  // namespace vorna::server
