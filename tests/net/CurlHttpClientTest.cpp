/*
 * Runs the curl client against real sockets on the loopback address: a small peer with one path
 * per behaviour, a port that refuses connections, and the game server itself. A request goes out
 * through send, and its answer reaches the handler from poll, so a test has to poll until it has
 * come. An HTTP error status counts as an answer, while a timeout, an oversized body, a refused
 * connection or plain HTTP to another machine ends with responded false.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "LoopbackPeer.h"
#include "RecordText.h"
#include "ServerFixture.h"
#include "eng/json/JsonDocument.h"
#include "eng/net/CurlHttpClient.h"

using eng::net::CurlHttpClient;
using eng::net::HttpClientSettings;
using eng::net::HttpRequest;
using eng::net::HttpResponse;
using namespace std::chrono_literals;

namespace {

// A loopback peer that shows what arrived and answers as each path asks.
class PeerServer {
  public:
    PeerServer() {
        server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads from its own, so both
            // sides take the lock.
            std::lock_guard<std::mutex> lock(mutex_);
            lastBody_ = request.body;
            lastType_ = request.get_header_value("Content-Type");
            response.set_content("echo:" + request.body, "text/plain");
        });
        server_.Post("/status", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("later", "text/plain");
        });
        server_.Post("/huge", [](const httplib::Request&, httplib::Response& response) {
            // 64 KiB, four times the limit of 16 KiB set by the test that asks for it.
            response.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server_.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Well past the 200 ms which the client gets in that same test.
            std::this_thread::sleep_for(700ms);
            response.set_content("late", "text/plain");
        });
        // Serving starts once the paths are in place, so no request can find one missing.
        serving_.emplace(server_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(serving_->port()) + path;
    }
    std::string lastBody() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastBody_;
    }
    std::string lastType() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastType_;
    }

  private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string lastBody_;
    std::string lastType_;
    std::optional<LoopbackServing> serving_;  // last, so serving stops before the rest goes
};

HttpRequest post(const std::string& url, const std::string& body, const std::string& tag = "tag") {
    HttpRequest request;
    request.url = url;
    request.body = body;
    request.tag = tag;
    return request;
}

// The answer, which must come.
HttpResponse exchange(CurlHttpClient& client, HttpRequest request) {
    const std::optional<HttpResponse> answer = awaitAnswer(client, std::move(request));
    EXPECT_TRUE(answer.has_value());
    // After a missing answer this gives a default response, so the test goes on without reading an
    // empty optional.
    return answer.value_or(HttpResponse{});
}

// A loopback port that refuses connections for as long as this lives:
// bound, so no test running alongside can take it, but never listening.
class RefusingPort {
  public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // sin_port is 0, so the system picks a free port and getsockname reads back which. If a
        // step fails, port_ stays 0, and the test checks for that.
        if (fd_ >= 0 && ::bind(fd_, any, length) == 0 && ::getsockname(fd_, any, &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

TEST(CurlHttpClient, SendsTheBodyAsGivenAndReturnsStatusBodyAndTag) {
    PeerServer peer;
    CurlHttpClient client;
    // The values are already percent-encoded; encoding them again would turn %26 into %2526, so
    // the peer must see the very same bytes.
    const std::string body = "account=a%26b&password=p%3D&version=2&record=" + recordText(4);
    const HttpResponse answer = exchange(client, post(peer.url("/echo"), body, "POST save"));
    EXPECT_TRUE(answer.responded);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.tag, "POST save");
    EXPECT_EQ(answer.body, "echo:" + body);
    EXPECT_EQ(peer.lastBody(), body);
    EXPECT_EQ(peer.lastType(), "application/x-www-form-urlencoded");

    const HttpResponse refused = exchange(client, post(peer.url("/status"), ""));
    EXPECT_TRUE(refused.responded);
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.body, "later");
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST(CurlHttpClient, EndsInNoResponseWhenNothingUsableComesBack) {
    PeerServer peer;
    HttpClientSettings settings;
    settings.totalTimeout = 200ms;
    settings.maxResponseBytes = 16 * 1024;
    CurlHttpClient client(settings);

    const HttpResponse slow = exchange(client, post(peer.url("/slow"), "", "slow"));
    EXPECT_FALSE(slow.responded);
    EXPECT_EQ(slow.tag, "slow");
    const HttpResponse huge = exchange(client, post(peer.url("/huge"), ""));
    EXPECT_FALSE(huge.responded);
    // What had arrived before the limit is dropped, not handed over as a short body.
    EXPECT_TRUE(huge.body.empty());
    const RefusingPort closed;
    // Port 0 would mean the refusing port was not set up, and the check below could pass for the
    // wrong reason.
    ASSERT_NE(closed.port(), 0);
    const std::string dead = "http://127.0.0.1:" + std::to_string(closed.port()) + "/user/read";
    EXPECT_FALSE(exchange(client, post(dead, "")).responded);
}

TEST(CurlHttpClient, RefusesPlainHttpToOtherMachinesWithoutSending) {
    CurlHttpClient client;
    bool called = false;
    HttpResponse answer;
    client.send(post("http://192.0.2.1/user/read", "account=a&password=secret&"), [&](const HttpResponse& r) {
        called = true;
        answer = r;
    });
    // The handler waits for poll even though nothing is sent, so a caller is not called back in
    // the middle of send. A single poll is then enough, as there is no network to wait for.
    EXPECT_FALSE(called);  // still only from poll
    client.poll();
    EXPECT_TRUE(called);
    EXPECT_FALSE(answer.responded);
    EXPECT_EQ(answer.tag, "tag");
}

TEST(CurlHttpClient, HandlersMaySendTheNextRequest) {
    PeerServer peer;
    CurlHttpClient client;
    std::vector<std::string> bodies;
    client.send(post(peer.url("/echo"), "one"), [&](const HttpResponse& first) {
        bodies.push_back(first.body);
        // Sent from inside poll, so the client has to accept a new request while it is handing out
        // answers. The handlers hold references to peer, client and bodies, which outlive the
        // polling below.
        client.send(post(peer.url("/echo"), "two"),
                    [&](const HttpResponse& second) { bodies.push_back(second.body); });
    });
    pollUntil(client, [&] { return bodies.size() >= 2; });
    EXPECT_EQ(bodies, (std::vector<std::string>{"echo:one", "echo:two"}));
}

TEST(CurlHttpClient, TalksToTheGameServer) {
    TempFolder folder;
    // The folder is declared first, so it outlives the server that has its database there.
    vorna::server::GameServer server(testServerConfig(folder.file("server.db")));
    ASSERT_TRUE(server.bind());
    server.start();
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    // Ends in an ampersand so more fields can follow; %26 keeps the one in the password from
    // ending its field.
    const std::string login = "account=%E4%BE%A0&password=p%26w&";

    CurlHttpClient client;
    auto state = [](const HttpResponse& r) { return eng::JsonDocument::parse(r.body).integer("state"); };
    const HttpResponse created = exchange(
        client, post(base + "/user/create", "account=%E4%BE%A0&password=p%26w&client=Android&type=free"));
    EXPECT_EQ(state(created), 0);
    // Saved with version 0; the read below gives version 1 back, so the save has raised the
    // number.
    EXPECT_EQ(state(exchange(client, post(base + "/user/save", login + "version=0&record=" + recordText(8)))),
              0);
    const HttpResponse read = exchange(client, post(base + "/user/read", login, "POST read"));
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.tag, "POST read");
    const auto doc = eng::JsonDocument::parse(read.body);
    EXPECT_EQ(doc.integer("state"), 0);
    EXPECT_EQ(doc.integer("version"), 1);
    // recordText(8) has to yield the same text on both calls for this to compare the stored record
    // with the sent one.
    EXPECT_EQ(doc.text("record"), recordText(8));
}

}  // namespace
