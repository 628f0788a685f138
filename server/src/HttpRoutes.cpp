/*
 * Matches the path exactly against a fixed table, so a trailing slash gives 404, and looks at the
 * method only once the path is known.
 */
#include "HttpRoutes.h"

namespace vorna::server {

Route routeOf(const std::string& method, const std::string& path) {
    static const std::pair<const char*, Action> kPaths[] = {
        {"/user/create", Action::Create}, {"/user/save", Action::Save}, {"/user/read", Action::Read}};
    for (const auto& [known, action] : kPaths) {
        if (path == known) return Route{action, method == "POST" ? 0 : 405};
    }
    return Route{Action::Create, 404};
}

}  // namespace vorna::server
