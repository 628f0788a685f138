#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "eng/net/CurlHttpClient.h"

// Serves an httplib server, plain or TLS, on a free loopback port from its
// own thread for as long as this lives. Start it once the routes are set.
class LoopbackServing {
  public:
    explicit LoopbackServing(httplib::Server& server) : server_(server) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServing() {
        server_.stop();
        thread_.join();
    }
    LoopbackServing(const LoopbackServing&) = delete;
    LoopbackServing& operator=(const LoopbackServing&) = delete;

    int port() const { return port_; }

  private:
    httplib::Server& server_;
    int port_ = 0;
    std::thread thread_;
};

// Polls the client like the frame loop until `done` or 20 s have passed.
inline void pollUntil(eng::net::CurlHttpClient& client, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        client.waitForActivity(std::chrono::milliseconds(20));
    }
}

// Sends the request and waits for its answer; nothing when none came.
inline std::optional<eng::net::HttpResponse> awaitAnswer(eng::net::CurlHttpClient& client,
                                                         eng::net::HttpRequest request) {
    std::optional<eng::net::HttpResponse> answer;
    client.send(std::move(request), [&](const eng::net::HttpResponse& r) { answer = r; });
    pollUntil(client, [&] { return answer.has_value(); });
    return answer;
}
