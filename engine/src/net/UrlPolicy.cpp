/*
 * Decides which URLs may be sent: https to whatever host, plain http just to this machine.
 * libcurl's URL parser splits the URL, and the host is judged by its text alone, without a name
 * lookup.
 */
#include "eng/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace eng::net {

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string urlPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    // A part that is absent reads as empty, which matches neither a scheme nor a loopback host.
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text = value;
    curl_free(value);
    return text;
}

}  // namespace

bool isLoopbackHost(const std::string& host) {
    std::string name = lowered(host);
    // inet_pton takes no brackets, so "[::1]" becomes "::1" first.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    if (name == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool isSendableUrl(const std::string& url, bool* loopback) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = lowered(urlPart(parsed.get(), CURLUPART_SCHEME));
    const bool local = isLoopbackHost(urlPart(parsed.get(), CURLUPART_HOST));
    // Written once the URL has parsed, even if the answer is then false; after a parse failure the
    // caller's value is untouched.
    if (loopback != nullptr) *loopback = local;
    if (scheme == "https") return true;
    return scheme == "http" && local;
}

}  // namespace eng::net
