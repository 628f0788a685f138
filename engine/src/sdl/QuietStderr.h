#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng::sdl {

// Sends the process's standard error to /dev/null while it lives. The
// libraries SDL loads print lines of their own while it probes for devices
// (ALSA eight of them on a machine without a sound card) and SDL has no
// setting that stops them; SDL's own reasons stay in SDL_GetError.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (devNull < 0) return;
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0) ::dup2(devNull, STDERR_FILENO);
        ::close(devNull);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace eng::sdl
