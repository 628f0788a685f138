// The request path behind the HTTP loop: a request line, headers and body
// go through routing, the framing checks and the game's handlers on a
// scratch database. Every request the handlers see gets a JSON object with
// an integer "state" and a text "message".
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "GameService.h"
#include "HttpRoutes.h"
#include "RequestFraming.h"
#include "ServerConfig.h"

namespace {

using namespace vorna::server;

struct Scratch {
    std::string folder;
    std::unique_ptr<AccountDatabase> database;
    std::unique_ptr<PasswordHasher> hasher;
    std::unique_ptr<GameService> service;

    Scratch() {
        char pattern[] = "/tmp/vorna-fuzz-XXXXXX";
        folder = ::mkdtemp(pattern);
        database = std::make_unique<AccountDatabase>(folder + "/server.db");
        hasher = std::make_unique<PasswordHasher>(HashCost::minimum());
        service = std::make_unique<GameService>(*database, *hasher);
        // Something to find for guessed logins and reads.
        service->create("account=hero&password=pw&client=Android&type=free");
    }
    ~Scratch() {
        service.reset();
        database.reset();
        for (const char* name : {"/server.db", "/server.db-wal", "/server.db-shm"})
            std::remove((folder + name).c_str());
        std::remove(folder.c_str());
    }
};

std::string lineAt(const std::string& text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    const std::string requestLine = lineAt(input, at);
    const std::size_t space = requestLine.find(' ');
    const Route route = routeOf(requestLine.substr(0, space),
                                space == std::string::npos ? std::string() : requestLine.substr(space + 1));
    HeaderList headers;
    for (std::string line = lineAt(input, at); !line.empty(); line = lineAt(input, at)) {
        const std::size_t colon = line.find(':');
        headers.emplace_back(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 1));
    }
    if (route.refusal != 0 || framingRefusal(headers, kMaxBodyBytes) != 0) return 0;
    const std::string body = input.substr(at, kMaxBodyBytes);
    scratch.service->isQuick(route.action, body);
    const auto reply = nlohmann::json::parse(scratch.service->answer(route.action, body).toJson());
    if (!reply.is_object() || !reply["state"].is_number_integer() || !reply["message"].is_string())
        std::abort();
    return 0;
}
