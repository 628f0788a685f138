#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A parsed piece of outside JSON (a server reply, a storage file). Text that
// is not JSON gives an invalid document; nothing here throws.
class JsonDocument {
  public:
    static JsonDocument parse(std::string_view text) noexcept;

    bool valid() const { return valid_; }
    bool isObject() const { return valid_ && value_.is_object(); }
    bool has(const std::string& key) const;

    // A member written as an integer (no fraction, no exponent) that fits
    // 32 bits; nothing otherwise.
    std::optional<std::int32_t> integer(const std::string& key) const;
    // A member that is a text, escapes decoded to UTF-8; nothing otherwise.
    std::optional<std::string> text(const std::string& key) const;

  private:
    const nlohmann::json* member(const std::string& key) const;

    bool valid_ = false;
    nlohmann::json value_;
};

}  // namespace eng
