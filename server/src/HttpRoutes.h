#pragma once

#include <string>

namespace vorna::server {

enum class Action { Create, Save, Read };

struct Route {
    Action action = Action::Create;
    int refusal = 0;  // 404 for other paths, 405 for other methods, else 0
};

// Only POST to the game's three paths reaches the game's own checks.
Route routeOf(const std::string& method, const std::string& path);

}  // namespace vorna::server
