#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vorna::server {

// Remembers which account/password pairs passed the slow hash in this run,
// so that a player's every save does not pay for argon2 again. It keeps only
// a keyed BLAKE2b digest whose key never leaves the process; a wrong
// password never matches and still goes through the slow hash.
class CredentialCache {
  public:
    explicit CredentialCache(size_t capacity = 100000);

    bool knows(const std::string& account, const std::string& password) const;
    void remember(const std::string& account, const std::string& password);

  private:
    using Digest = std::array<unsigned char, 32>;
    Digest digest(const std::string& account, const std::string& password) const;

    size_t capacity_;
    std::array<unsigned char, 32> key_{};
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Digest> verified_;
};

}  // namespace vorna::server
