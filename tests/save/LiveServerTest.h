#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ServerFixture.h"
#include "TestKit.h"
#include "data/V.h"

// The game against the real vorna-server on a free loopback port: frames
// run in real time while the server answers on its own threads.
class LiveServerTest : public ServerFixture {
  protected:
    void pointAtServer() { V::GameServer = "http://127.0.0.1:" + std::to_string(server_->port()); }

    // Runs frames until the condition holds or five seconds have passed.
    static bool runUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            tk::advance(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};
