/*
 * Sends requests through one process-wide transport, kept in a single slot and created on first
 * use if nothing was set. Sending also registers a background poller with the Director, which
 * calls poll() to move replies along.
 */
#include "eng/net/Http.h"

#include <utility>

#include "eng/Director.h"
#include "eng/net/CurlHttpClient.h"

namespace eng::net {

namespace {
std::shared_ptr<HttpTransport>& current() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}
}  // namespace

HttpTransport& Http::transport() {
    auto& slot = current();
    if (!slot) slot = std::make_shared<CurlHttpClient>();
    return *slot;
}

void Http::setTransport(std::shared_ptr<HttpTransport> transport) {
    // Setting null empties the slot, so the next transport() call creates a new CurlHttpClient.
    current() = std::move(transport);
}

void Http::send(HttpRequest request, HttpCompletion done) {
    attachToFrameLoop();
    transport().send(std::move(request), std::move(done));
}

void Http::attachToFrameLoop() {
    static Director::PollerId poller = 0;
    Director& director = Director::get();
    // An id the Director no longer has leads to a new registration; otherwise repeated sends share
    // one poller.
    if (poller != 0 && director.hasBackgroundPoller(poller)) return;
    poller = director.addBackgroundPoller([] { Http::poll(); });
}

void Http::poll() {
    // Keep the transport alive even if a completion handler replaces it.
    std::shared_ptr<HttpTransport> transport = current();
    if (transport) transport->poll();
}

}  // namespace eng::net
