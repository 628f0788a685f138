#pragma once

#include <memory>

#include "eng/net/HttpTransport.h"

namespace eng::net {

// The process-wide HTTP transport the game sends through. It is the libcurl
// client unless a test installs its own.
class Http {
  public:
    static HttpTransport& transport();
    // Replaces the transport (tests install a ScriptedHttpTransport); null
    // goes back to the real client. Requests still in flight on the old one
    // are dropped without their completions.
    static void setTransport(std::shared_ptr<HttpTransport> transport);

    // Also makes sure the director polls us, so the completion arrives in
    // the background-work phase of a frame.
    static void send(HttpRequest request, HttpCompletion done);
    // Delivers finished requests; the director's frame loop calls it once
    // per frame in its background-work phase.
    static void poll();
    // Registers poll() with the director unless it already is (a director
    // reset drops its pollers). send() does this on its own.
    static void attachToFrameLoop();
};

}  // namespace eng::net
