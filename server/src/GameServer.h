#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "AccountDatabase.h"
#include "GameService.h"
#include "ListenSocket.h"
#include "PasswordHasher.h"
#include "RequestDeadlines.h"
#include "ServerConfig.h"
#include "WorkQueue.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace vorna::server {

struct Exchange;

// The game server on HTTP: POST of a form body to "/user/create",
// "/user/save" and "/user/read"; every answer of the game's own is status
// 200 with a JSON object, other methods get 405 and other paths 404.
// A few event loops read every connection, so a slow client holds no thread;
// the requests it completes are answered on worker threads, those needing
// the slow password hash apart from the rest so that a flood of logins
// never holds up a player whose login is known.
class GameServer {
  public:
    explicit GameServer(ServerConfig config);  // opens the database; throws when it cannot
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds the listening socket; false when the address is taken or bad.
    bool bind();
    int port() const { return listen_.port(); }
    // Serves on threads of its own until stop(); call bind() first. False
    // when the event loop cannot start.
    bool start();
    // Answers what was received, then closes every connection.
    void stop();

  private:
    struct Lanes {
        WorkQueue quick;
        WorkQueue hashing;
        Lanes();
    };
    friend struct HttpCallbacks;
    // Each false when the connection is to be dropped without a reply.
    bool begin(MHD_Connection* connection, const char* url, const char* method, void** context);
    bool take(MHD_Connection* connection, Exchange& exchange, const char* upload, size_t* uploadSize);
    bool dispatch(MHD_Connection* connection, Exchange& exchange);
    bool finish(MHD_Connection* connection, Exchange& exchange);
    bool answer(MHD_Connection* connection, const Exchange& exchange, int status,
                const std::string& body = {}) const;

    ServerConfig config_;
    AccountDatabase database_;
    PasswordHasher hasher_;
    GameService service_;
    std::string busyReply_;  // for when even a reply cannot be made
    ListenSocket listen_;
    std::unique_ptr<RequestDeadlines> deadlines_;
    std::mutex lanesMutex_;
    std::unique_ptr<Lanes> lanes_;
    std::atomic<int> suspended_{0};
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace vorna::server
