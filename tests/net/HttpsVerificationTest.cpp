/*
 * Sends a real HTTPS POST with the curl client to an echo server on loopback that uses a test
 * certificate. With default settings the certificate is refused and no response is reported; once
 * it is named as the CA bundle, the same request is answered with its own body. Without the
 * certificate macro both tests skip.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

#include "LoopbackPeer.h"
#include "eng/net/CurlHttpClient.h"

using eng::net::CurlHttpClient;
using eng::net::HttpClientSettings;
using eng::net::HttpRequest;
using eng::net::HttpResponse;

namespace {

#ifdef VORNA_TLS_CERT
class TlsPeer {
  public:
    TlsPeer() : server_(VORNA_TLS_CERT, VORNA_TLS_KEY) {
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        serving_.emplace(server_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(serving_->port()) + "/echo"; }

  private:
    httplib::SSLServer server_;
    // Declared after server_ so that it is destroyed first: its destructor stops the server and
    // joins the thread while server_ still exists. It is optional so that listening can start
    // after the route is set.
    std::optional<LoopbackServing> serving_;
};

HttpResponse roundTrip(CurlHttpClient& client, const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.body = "account=a&password=b&";
    // If polling runs into its deadline, a default HttpResponse is returned.
    return awaitAnswer(client, request).value_or(HttpResponse{});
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
