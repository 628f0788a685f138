#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/net/HttpTransport.h"

namespace eng::net {

struct HttpClientSettings {
    // Finite so that a dead server ends in "no response" instead of a
    // loading overlay that never goes away.
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{8000};
    // A reply larger than this is treated as no response.
    std::size_t maxResponseBytes = 1u << 20;
    // Certificate bundle for HTTPS; empty uses the system's.
    std::string caBundle;
};

// The real client: libcurl's multi interface, driven entirely by poll() on
// the caller's thread, so the game never gets a thread of its own.
class CurlHttpClient : public HttpTransport {
  public:
    explicit CurlHttpClient(HttpClientSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request, HttpCompletion done) override;
    void poll() override;
    std::size_t inFlight() const override;

    // Sleeps until a transfer has something to do or the time is up; for
    // tools and tests that have no frame loop. The game never calls it.
    void waitForActivity(std::chrono::milliseconds atMost);

  private:
    struct Transfer;
    struct Finished {
        HttpCompletion done;
        HttpResponse response;
    };

    bool start(Transfer& transfer);
    void collectFinished(std::vector<Finished>& out);
    Finished finish(void* easy, int result);

    HttpClientSettings settings_;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    // Requests refused before they went out; answered at the next poll.
    std::vector<Finished> refused_;
};

}  // namespace eng::net
