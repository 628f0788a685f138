#pragma once

#include <cstddef>
#include <string>

namespace vorna::server {

// Argon2id work factors. The defaults are the usual recommendation for a
// login server (2 passes over 19 MiB); tests use the library's minimum.
struct HashCost {
    unsigned long long passes = 2;
    size_t memoryBytes = 19u << 20;

    static HashCost minimum();
};

// Salted slow hashes of passwords (argon2id through libsodium). The hash
// text carries its own salt and cost, so older hashes verify after the cost
// is raised.
class PasswordHasher {
  public:
    explicit PasswordHasher(HashCost cost = {});

    // Empty when hashing failed (out of memory).
    std::string hash(const std::string& password) const;
    bool verify(const std::string& password, const std::string& storedHash) const;

  private:
    HashCost cost_;
};

}  // namespace vorna::server
