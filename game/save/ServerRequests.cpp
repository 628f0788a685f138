/*
 * Builds the POST requests for the game server and judges the answers in two stages:
 * ServerAnswered looks at the HTTP exchange, ReadServerReply at the JSON body. A reply with a
 * state other than StateOk is still returned, so callers have to look at state themselves.
 */
#include "save/ServerRequests.h"

#include "data/V.h"
#include "eng/net/FormEncoding.h"

namespace ServerRequest {

eng::net::HttpRequest Make(const std::string& path, std::string body, const std::string& tag) {
    eng::net::HttpRequest request;
    request.method = "POST";
    request.url = V::GameServer + path;
    request.body = std::move(body);
    request.tag = tag;
    return request;
}

std::string CreateAccountBody(const std::string& account, const std::string& password) {
    return V::AccountPrefix(account, password) + "client=Android&type=free";
}

}  // namespace ServerRequest

std::string V::AccountPrefix(const std::string& account, const std::string& password) {
    // Encoding keeps an & or = inside a value from splitting the form. The closing & lets callers
    // append their own fields directly.
    return "account=" + eng::net::formEncode(account) + "&password=" + eng::net::formEncode(password) + "&";
}

bool ServerAnswered(const eng::net::HttpResponse& response) {
    return response.responded && response.status == 200;
}

std::optional<ServerReply> ReadServerReply(const std::string& body) {
    ServerReply reply;
    reply.json = eng::JsonDocument::parse(body);
    if (!reply.json.isObject() || !reply.json.has("message")) return std::nullopt;
    const auto state = reply.json.integer("state");
    if (!state) return std::nullopt;
    reply.state = *state;
    reply.message = reply.json.text("message");
    return reply;
}
