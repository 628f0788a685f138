#pragma once

#include <optional>
#include <string>

#include "eng/json/JsonDocument.h"
#include "eng/net/HttpRequest.h"

// The three requests of the game server and the form of its replies.
namespace ServerRequest {
constexpr const char* CreatePath = "/user/create";
constexpr const char* SavePath = "/user/save";
constexpr const char* ReadPath = "/user/read";
constexpr const char* CreateTag = "POST regist";
constexpr const char* SaveTag = "POST save";
constexpr const char* ReadTag = "POST read";
constexpr int StateOk = 0;
constexpr int StateNoLogin = 2;  // the stored login is no good any more

// A POST of a raw form body to V::GameServer + path.
eng::net::HttpRequest Make(const std::string& path, std::string body, const std::string& tag);
// The creation body, both values form-encoded.
std::string CreateAccountBody(const std::string& account, const std::string& password);
}  // namespace ServerRequest

// A reply that answered with HTTP 200 and a JSON object holding an integer
// "state" and a "message" of any kind.
struct ServerReply {
    int state = 0;
    std::optional<std::string> message;  // only when it is a text
    eng::JsonDocument json;
};

// True when an HTTP answer with status 200 arrived.
bool ServerAnswered(const eng::net::HttpResponse& response);
// The reply of an answered request; nothing when it is not of the form above.
std::optional<ServerReply> ReadServerReply(const std::string& body);
