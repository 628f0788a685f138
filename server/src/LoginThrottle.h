#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vorna::server {

// Slows down password guessing per account: after five failed logins, each
// less than a minute after the one before, the account takes no login for
// a second, and every further failure doubles that pause (up to five
// minutes). While paused, attempts are refused without checking the
// password, so they cost no slow hash. A minute without failures past the
// pause forgets the account.
class LoginThrottle {
  public:
    using Clock = std::chrono::steady_clock;

    explicit LoginThrottle(size_t capacity = 100000);

    // True when a password check may run now; it must then be followed by
    // finish(). Also false while as many checks are running as failures
    // are left before the pause, so a burst cannot outrun the count.
    bool begin(const std::string& account, Clock::time_point now = Clock::now());
    void finish(const std::string& account, bool passed, Clock::time_point now = Clock::now());
    bool isPaused(const std::string& account, Clock::time_point now = Clock::now()) const;

  private:
    struct Failures {
        int count = 0;
        int running = 0;
        Clock::time_point last;
        Clock::time_point pausedUntil;
    };
    static bool forgotten(const Failures& failures, Clock::time_point now);
    void makeRoom(Clock::time_point now);

    size_t capacity_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Failures> accounts_;
};

}  // namespace vorna::server
