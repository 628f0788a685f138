#include "ServiceReply.h"

#include <nlohmann/json.hpp>

namespace vorna::server {

std::string ServiceReply::toJson() const {
    nlohmann::json reply = {{"state", state}, {"message", message}};
    if (version) reply["version"] = *version;
    if (record) reply["record"] = *record;
    // Replacement keeps a reply well-formed even if a text were not UTF-8.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vorna::server
