#include "eng/net/Http.h"

#include <utility>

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
    current() = std::move(transport);
}

void Http::send(HttpRequest request, HttpCompletion done) {
    transport().send(std::move(request), std::move(done));
}

void Http::poll() {
    // Keep the transport alive even if a completion handler replaces it.
    std::shared_ptr<HttpTransport> transport = current();
    if (transport) transport->poll();
}

}  // namespace eng::net
