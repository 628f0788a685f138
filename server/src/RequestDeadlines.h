#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace vorna::server {

// Cuts off connections whose next request has not fully arrived within a
// time limit, counted from when the connection opened or its last reply
// went out. An event loop never blocks on a slow client, but without this
// one sending a byte now and then would keep its connection slot for ever.
// Connections are named by their socket; the HTTP loop reports each step.
class RequestDeadlines {
  public:
    explicit RequestDeadlines(std::chrono::milliseconds limit);
    ~RequestDeadlines();
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;

    void opened(int socket);
    // The whole request is in: no limit while it is being answered.
    void received(int socket);
    // The reply went out: the next request's time starts.
    void answered(int socket);
    void closed(int socket);

  private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        Clock::time_point since;
        bool counting = true;
    };
    void watch();
    void restart(int socket, bool counting);

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool closing_ = false;
    std::unordered_map<int, Waiting> sockets_;
    std::thread watcher_;
};

}  // namespace vorna::server
