#pragma once

#include <memory>
#include <string>
#include <thread>

#include "AccountDatabase.h"
#include "GameService.h"
#include "PasswordHasher.h"
#include "ServerConfig.h"

namespace httplib {
class Server;
}

namespace vorna::server {

// The game server on HTTP: POST of a form body to "/user/create",
// "/user/save" and "/user/read"; every answer of the game's own is status
// 200 with a JSON object, other methods get 405 and other paths 404.
class GameServer {
  public:
    explicit GameServer(ServerConfig config);  // opens the database; throws when it cannot
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds the listening socket; false when the address is taken or bad.
    bool bind();
    int port() const { return port_; }
    // Serves until stop(); call bind() first.
    void run();
    // run() on a thread of its own (tests, benchmarks).
    void start();
    void stop();

  private:
    void routes();

    ServerConfig config_;
    AccountDatabase database_;
    PasswordHasher hasher_;
    GameService service_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace vorna::server
