#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "PasswordHasher.h"

namespace vorna::server {

constexpr int kDefaultPort = 8765;
constexpr size_t kMaxBodyBytes = 16 * 1024;

// What one client may hold of the server (tests shorten the times).
struct ConnectionLimits {
    // From a connection's opening or its last reply to the end of its next request.
    std::chrono::milliseconds requestDeadline{10000};
    unsigned idleSeconds = 5;  // without a byte in either direction
    unsigned maxConnections = 512;
    int backlog = 512;
};

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0 picks a free port
    std::string databasePath;
    bool logRequests = true;
    HashCost hashCost;
    ConnectionLimits limits;
};

// The database in the user's data folder, e.g. ~/.local/share/vorna/server.db.
std::string defaultDatabasePath();

// "--listen HOST:PORT", "--db PATH", "--quiet"; nothing (with a reason in
// `error`) when the arguments are wrong.
std::optional<ServerConfig> parseCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace vorna::server
