#pragma once

#include <functional>
#include <string>

namespace eng::net {

// One request to a web server. The tag travels back with the answer so that a
// handler shared by several requests can tell them apart.
struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::string body;
    std::string tag;
    std::string contentType = "application/x-www-form-urlencoded";
};

// What came back. `responded` is false when no HTTP answer arrived at all
// (refused, timed out, cut off, too large, or an address we will not send to).
struct HttpResponse {
    std::string tag;
    bool responded = false;
    int status = 0;
    std::string body;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

}  // namespace eng::net
