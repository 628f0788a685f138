#pragma once

#include <cstddef>

#include "eng/net/HttpRequest.h"

namespace eng::net {

// Sends requests in the background. Completions are delivered only from
// poll(), so they run on the thread that polls (the main thread, once per
// frame), never from inside send().
class HttpTransport {
  public:
    virtual ~HttpTransport() = default;

    virtual void send(HttpRequest request, HttpCompletion done) = 0;
    virtual void poll() = 0;
    // Requests sent whose completion has not run yet.
    virtual std::size_t inFlight() const = 0;
};

}  // namespace eng::net
