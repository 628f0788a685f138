/*
 * Turns each pair into a keyed BLAKE2b digest and keeps one digest per account in a map behind a
 * mutex. Lookup and storing both compute the digest before taking the lock, so threads wait only
 * for the map. The key is drawn at random in the constructor, so digests mean nothing to another
 * instance.
 */
#include "CredentialCache.h"

#include <sodium.h>

#include <stdexcept>

namespace vorna::server {

CredentialCache::CredentialCache(size_t capacity) : capacity_(capacity) {
    // A result of 1 means libsodium was already started, which is fine; only a negative one is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    randombytes_buf(key_.data(), key_.size());
}

CredentialCache::Digest CredentialCache::digest(const std::string& account,
                                                const std::string& password) const {
    Digest out{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), out.size());
    // The length first, so that no two different pairs give the same input.
    const std::uint64_t accountBytes = account.size();
    // Without the length, "ab" with "c" and "a" with "bc" would both hash "abc"; with it, one
    // input starts with 2 and the other with 1.
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&accountBytes),
                              sizeof accountBytes);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(account.data()), account.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
    crypto_generichash_final(&state, out.data(), out.size());
    return out;
}

bool CredentialCache::knows(const std::string& account, const std::string& password) const {
    const Digest wanted = digest(account, password);
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = verified_.find(account);
    // Constant-time comparison: how long it takes does not tell how many leading bytes matched.
    return found != verified_.end() && sodium_memcmp(found->second.data(), wanted.data(), wanted.size()) == 0;
}

void CredentialCache::remember(const std::string& account, const std::string& password) {
    const Digest value = digest(account, password);
    std::lock_guard<std::mutex> lock(mutex_);
    // Bounded: starting over only costs a slow hash per player again.
    if (verified_.size() >= capacity_ && verified_.count(account) == 0) verified_.clear();
    // Replaces an older digest, so an account has at most one remembered password.
    verified_[account] = value;
}

}  // namespace vorna::server
