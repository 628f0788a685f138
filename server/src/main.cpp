// vorna-server: the game's save server on this machine.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "GameServer.h"
#include "eng/storage/DataFolder.h"

using vorna::server::GameServer;

namespace {

// "data/server.db" gives "data"; a bare file name or a file directly under the root gives an empty
// string, meaning no folder to create.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the server cannot start or an exception arrives, and 0
// after a requested stop.
int main(int argc, char** argv) {
    std::string error;
    auto config = vorna::server::parseCommandLine(argc, argv, error);
    if (!config) {
        std::fprintf(stderr,
                     "vorna-server: %s\nusage: vorna-server [--listen HOST:PORT] [--db PATH] [--quiet]\n",
                     error.c_str());
        return 2;
    }
    // Every thread started from here on inherits the blocked signals, so only
    // the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed would otherwise end the whole process; now the
    // write just fails.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const std::string folder = folderOf(config->databasePath);
        // SQLite creates a missing database file but not its folder, so this comes before the
        // server is built.
        if (!folder.empty()) eng::storage::ensureFolder(folder);
        GameServer server(*config);
        if (!server.bind()) {
            std::fprintf(stderr, "vorna-server: cannot listen on %s:%d\n", config->host.c_str(),
                         config->port);
            return 1;
        }
        if (!server.start()) {
            std::fprintf(stderr, "vorna-server: cannot serve on %s:%d\n", config->host.c_str(), config->port);
            return 1;
        }
        // Prints the server's port rather than the configured one, which may be 0.
        std::fprintf(stderr, "vorna-server: listening on %s:%d, database %s\n", config->host.c_str(),
                     server.port(), config->databasePath.c_str());
        int received = 0;
        // The main thread sleeps here until SIGINT or SIGTERM. Both must already be blocked, or
        // their default action would kill the process before stop() runs.
        sigwait(&stopSignals, &received);
        std::fprintf(stderr, "vorna-server: stopping\n");
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorna-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
