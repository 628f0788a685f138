#include "GameServer.h"

#include <microhttpd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "HttpRoutes.h"
#include "LogText.h"
#include "RequestFraming.h"
#include "ServerMessages.h"

namespace vorna::server {

// One request from its headers to its reply.
struct Exchange {
    std::string method;
    std::string path;
    Action action = Action::Create;
    std::string body;
    std::string reply;  // written by a worker before it resumes the connection
    size_t received = 0;
    bool tooLarge = false;
};

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
// Event loops sharing the connections: reading and writing replies is cheap,
// but more than one keeps a busy machine from starving the only one.
constexpr unsigned kEventThreads = 4;
// Headers live in this per-connection arena; more of them get 431.
constexpr size_t kConnectionMemory = 32 * 1024;
// An oversized body up to this size is read and dropped before its 413, so
// that a client still sending gets the answer instead of a reset; beyond it
// the connection is cut.
constexpr size_t kDrainBytes = 2 * 1024 * 1024;

int socketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info == nullptr ? -1 : info->connect_fd;
}

MHD_Result collectHeader(void* list, MHD_ValueKind, const char* name, const char* value) {
    static_cast<HeaderList*>(list)->emplace_back(name, value == nullptr ? "" : value);
    return MHD_YES;
}

HeaderList headersOf(MHD_Connection* connection) {
    HeaderList headers;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, collectHeader, &headers);
    return headers;
}

// A declared body small enough to read past, from a client that is sending
// it anyway (one that asked to continue first is simply told no).
bool isDrainable(MHD_Connection* connection) {
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const char* expect = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_EXPECT);
    return length != nullptr && expect == nullptr && std::strtoull(length, nullptr, 10) <= kDrainBytes;
}

}  // namespace

struct HttpCallbacks {
    // Nothing may be thrown back into the library's C code: a failure, out
    // of memory say, drops that one connection.
    static MHD_Result request(void* self, MHD_Connection* connection, const char* url, const char* method,
                              const char*, const char* upload, size_t* uploadSize, void** context) {
        try {
            return route(*static_cast<GameServer*>(self), connection, url, method, upload, uploadSize,
                         context)
                       ? MHD_YES
                       : MHD_NO;
        } catch (...) {
            return MHD_NO;
        }
    }

    static bool route(GameServer& server, MHD_Connection* connection, const char* url, const char* method,
                      const char* upload, size_t* uploadSize, void** context) {
        if (*context == nullptr) return server.begin(connection, url, method, context);
        auto& exchange = *static_cast<Exchange*>(*context);
        if (*uploadSize > 0) return server.take(connection, exchange, upload, uploadSize);
        if (exchange.reply.empty()) return server.dispatch(connection, exchange);
        return server.finish(connection, exchange);
    }

    static void completed(void* self, MHD_Connection* connection, void** context,
                          MHD_RequestTerminationCode) {
        std::unique_ptr<Exchange> done(static_cast<Exchange*>(*context));
        *context = nullptr;
        try {
            static_cast<GameServer*>(self)->deadlines_->answered(socketOf(connection));
        } catch (...) {
        }
    }

    static void connection(void* self, MHD_Connection* connection, void**,
                           MHD_ConnectionNotificationCode what) {
        RequestDeadlines& deadlines = *static_cast<GameServer*>(self)->deadlines_;
        try {
            if (what == MHD_CONNECTION_NOTIFY_STARTED)
                deadlines.opened(socketOf(connection));
            else
                deadlines.closed(socketOf(connection));
        } catch (...) {
        }
    }
};

GameServer::Lanes::Lanes()
    : quick(std::max(4u, std::thread::hardware_concurrency())),
      hashing(std::max(2u, std::thread::hardware_concurrency() / 2)) {}

GameServer::GameServer(ServerConfig config)
    : config_(std::move(config)),
      database_(config_.databasePath),
      hasher_(config_.hashCost),
      service_(database_, hasher_),
      busyReply_(ServiceReply{kStateRefused, messages::kServerBusy, {}, {}}.toJson()) {}

GameServer::~GameServer() {
    stop();
}

bool GameServer::bind() {
    return listen_.open(config_.host, config_.port, config_.limits.backlog);
}

bool GameServer::start() {
    if (daemon_ != nullptr || port() <= 0) return daemon_ != nullptr;
    deadlines_ = std::make_unique<RequestDeadlines>(config_.limits.requestDeadline);
    lanes_ = std::make_unique<Lanes>();
    const int socket = listen_.release();
    daemon_ = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
        &HttpCallbacks::request, this, MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_THREAD_POOL_SIZE,
        kEventThreads, MHD_OPTION_CONNECTION_LIMIT, config_.limits.maxConnections,
        MHD_OPTION_CONNECTION_TIMEOUT, config_.limits.idleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        kConnectionMemory, MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::completed, this,
        MHD_OPTION_NOTIFY_CONNECTION, &HttpCallbacks::connection, this, MHD_OPTION_END);
    if (daemon_ == nullptr) ::close(socket);
    return daemon_ != nullptr;
}

void GameServer::stop() {
    if (daemon_ == nullptr) return;
    // No new connections from here on. The socket is closed only after the
    // daemon stops: its event threads drop it from their epoll sets on their
    // own time, and a socket closed before that makes the library abort.
    const int socket = MHD_quiesce_daemon(daemon_);
    std::unique_ptr<Lanes> lanes;
    {
        std::lock_guard<std::mutex> lock(lanesMutex_);
        lanes = std::move(lanes_);
    }
    lanes.reset();  // every queued request is answered and its connection resumed
    // The loop must have taken back every resumed connection before it stops.
    for (int i = 0; i < 5000 && suspended_.load() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MHD_stop_daemon(daemon_);
    if (socket >= 0) ::close(socket);
    daemon_ = nullptr;
    deadlines_.reset();
}

bool GameServer::begin(MHD_Connection* connection, const char* url, const char* method, void** context) {
    auto exchange = std::make_unique<Exchange>();
    exchange->method = method;
    exchange->path = url;
    const Route route = routeOf(exchange->method, exchange->path);
    int refusal = route.refusal;
    if (refusal == 0) refusal = framingRefusal(headersOf(connection), kMaxBodyBytes);
    exchange->action = route.action;
    Exchange& kept = *exchange;
    // Freed when the request completes, whatever way it ends.
    *context = exchange.release();
    if (refusal == 413 && isDrainable(connection)) {
        kept.tooLarge = true;
        return true;
    }
    if (refusal != 0) return answer(connection, kept, refusal);
    return true;
}

bool GameServer::take(MHD_Connection*, Exchange& exchange, const char* upload, size_t* uploadSize) {
    // Counted while reading, whatever the framing: chunks have no length up front.
    exchange.received += *uploadSize;
    if (exchange.received > kDrainBytes) return false;
    if (exchange.received > kMaxBodyBytes) {
        exchange.tooLarge = true;
        std::string().swap(exchange.body);
    }
    if (!exchange.tooLarge) exchange.body.append(upload, *uploadSize);
    *uploadSize = 0;
    return true;
}

bool GameServer::dispatch(MHD_Connection* connection, Exchange& exchange) {
    if (exchange.tooLarge) return answer(connection, exchange, 413);
    deadlines_->received(socketOf(connection));
    std::lock_guard<std::mutex> lock(lanesMutex_);
    if (!lanes_) return answer(connection, exchange, 503);
    const Action action = exchange.action;
    WorkQueue& lane = service_.isQuick(action, exchange.body) ? lanes_->quick : lanes_->hashing;
    std::function<void()> job = [this, connection, &exchange, action] {
        try {
            exchange.reply = service_.answer(action, exchange.body).toJson();
        } catch (...) {
            exchange.reply = busyReply_;
        }
        MHD_resume_connection(connection);
    };
    MHD_suspend_connection(connection);
    ++suspended_;
    try {
        lane.post(std::move(job));
    } catch (...) {
        exchange.reply = busyReply_;
        MHD_resume_connection(connection);
    }
    return true;
}

bool GameServer::finish(MHD_Connection* connection, Exchange& exchange) {
    --suspended_;
    return answer(connection, exchange, 200, exchange.reply);
}

bool GameServer::answer(MHD_Connection* connection, const Exchange& exchange, int status,
                        const std::string& body) const {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return false;
    if (status == 200) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kJson);
    if (status == 405) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "POST");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), response);
    MHD_destroy_response(response);
    // Never the body: it carries the password.
    if (config_.logRequests)
        std::fprintf(stderr, "%s %s %d\n", escapeForLog(exchange.method).c_str(),
                     escapeForLog(exchange.path).c_str(), status);
    return queued == MHD_YES;
}

}  // namespace vorna::server
