/*
 * Wraps a parsed JSON value behind lookups that answer with null or nullopt instead of throwing on
 * a missing key or a wrong type.
 */
#include "eng/json/JsonDocument.h"

#include <limits>

namespace eng {

JsonDocument JsonDocument::parse(std::string_view text) noexcept {
    JsonDocument document;
    // The function is noexcept, so an exception leaving it would end the program.
    try {
        // Without exceptions the parser reports bad text as a discarded value.
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (!parsed.is_discarded()) {
            document.value_ = std::move(parsed);
            document.valid_ = true;
        }
    } catch (...) {
        // Out of memory on a hostile reply: still just "not JSON".
    }
    return document;
}

// The pointer refers into value_ and is valid only as long as this document keeps that value.
const nlohmann::json* JsonDocument::member(const std::string& key) const {
    if (!isObject()) return nullptr;
    auto found = value_.find(key);
    return found == value_.end() ? nullptr : &*found;
}

// A key whose value is JSON null still counts as present.
bool JsonDocument::has(const std::string& key) const {
    return member(key) != nullptr;
}

std::optional<std::int32_t> JsonDocument::integer(const std::string& key) const {
    const nlohmann::json* item = member(key);
    if (item == nullptr) return std::nullopt;
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values, and a huge one read
    // as int64 could turn negative. 3000000000 exceeds 2147483647 and gives nullopt; 5.0 is a
    // float and does too.
    if (item->is_number_unsigned()) {
        const auto value = item->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    if (item->is_number_integer()) {
        const auto value = item->get<std::int64_t>();
        if (value < low || value > high) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

std::optional<std::string> JsonDocument::text(const std::string& key) const {
    const nlohmann::json* item = member(key);
    if (item == nullptr || !item->is_string()) return std::nullopt;
    return item->get<std::string>();
}

}  // namespace eng
