#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "eng/net/CurlHttpClient.h"

using eng::net::CurlHttpClient;
using eng::net::HttpClientSettings;
using eng::net::HttpRequest;
using eng::net::HttpResponse;
using namespace std::chrono_literals;

namespace {

#ifdef VORNA_TLS_CERT
class TlsPeer {
  public:
    TlsPeer() : server_(VORNA_TLS_CERT, VORNA_TLS_KEY) {
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TlsPeer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/echo"; }

  private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

HttpResponse roundTrip(CurlHttpClient& client, const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.body = "account=a&password=b&";
    std::optional<HttpResponse> answer;
    client.send(request, [&](const HttpResponse& r) { answer = r; });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        client.waitForActivity(20ms);
    }
    return answer.value_or(HttpResponse{});
}
#endif

TEST(HttpsVerification, AnUntrustedCertificateGetsNoResponse) {
#ifdef VORNA_TLS_CERT
    TlsPeer peer;
    CurlHttpClient client;
    const HttpResponse answer = roundTrip(client, peer.url());
    EXPECT_FALSE(answer.responded);
    EXPECT_TRUE(answer.body.empty());
#else
    GTEST_SKIP() << "no openssl tool to make a test certificate";
#endif
}

TEST(HttpsVerification, ATrustedCertificateIsAccepted) {
#ifdef VORNA_TLS_CERT
    TlsPeer peer;
    HttpClientSettings settings;
    settings.caBundle = VORNA_TLS_CERT;
    CurlHttpClient client(settings);
    const HttpResponse answer = roundTrip(client, peer.url());
    EXPECT_TRUE(answer.responded);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "account=a&password=b&");
#else
    GTEST_SKIP() << "no openssl tool to make a test certificate";
#endif
}

}  // namespace
