#include "GameServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

namespace vorna::server {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kPaths[] = {"/user/create", "/user/save", "/user/read"};

void logRequest(const httplib::Request& request, const httplib::Response& response) {
    // Never the body: it carries the password.
    std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
}

// The body as sent. Read by hand: the library caps form-encoded bodies at
// 8 KiB on its own, below our own limit. False when the read failed (the
// library has set the refusal, e.g. 413 for a body over the limit).
bool readBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body) {
    auto append = [&body](const char* data, size_t length) {
        body.append(data, length);
        return true;
    };
    // Not the form the game sends: read past it and answer as for an empty body.
    if (request.is_multipart_form_data())
        return reader([](const httplib::MultipartFormData&) { return true; },
                      [](const char*, size_t) { return true; });
    return reader(append);
}

void refuseMethod(const httplib::Request&, httplib::Response& response) {
    response.status = 405;
    response.set_header("Allow", "POST");
}

}  // namespace

GameServer::GameServer(ServerConfig config)
    : config_(std::move(config)),
      database_(config_.databasePath),
      hasher_(config_.hashCost),
      service_(database_, hasher_),
      http_(std::make_unique<httplib::Server>()) {
    routes();
}

GameServer::~GameServer() {
    stop();
}

void GameServer::routes() {
    http_->set_payload_max_length(kMaxBodyBytes);
    // Keep-alive for a few more requests than the library's default of five.
    http_->set_keep_alive_max_count(100);
    // Headers and body go out as separate writes; without this each reply
    // waits on the peer's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // The library would share the port with any other server bound to it
    // (SO_REUSEPORT), silently splitting the players between two databases.
    http_->set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    using Action = ServiceReply (GameService::*)(const std::string&);
    const Action actions[] = {&GameService::create, &GameService::save, &GameService::read};
    for (size_t i = 0; i < 3; ++i) {
        const Action action = actions[i];
        http_->Post(kPaths[i], [this, action](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& reader) {
            std::string body;
            if (!readBody(request, reader, body)) return;
            response.set_content((service_.*action)(body).toJson(), kJson);
        });
        http_->Get(kPaths[i], refuseMethod);
        http_->Put(kPaths[i], refuseMethod);
        http_->Patch(kPaths[i], refuseMethod);
        http_->Delete(kPaths[i], refuseMethod);
        http_->Options(kPaths[i], refuseMethod);
    }
    if (config_.logRequests) http_->set_logger(logRequest);
}

bool GameServer::bind() {
    if (config_.port == 0) {
        port_ = http_->bind_to_any_port(config_.host);
        return port_ > 0;
    }
    if (!http_->bind_to_port(config_.host, config_.port)) return false;
    port_ = config_.port;
    return true;
}

void GameServer::run() {
    http_->listen_after_bind();
}

void GameServer::start() {
    thread_ = std::thread([this] { run(); });
    // stop() before the loop runs would be lost, so wait for it to begin.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameServer::stop() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace vorna::server
