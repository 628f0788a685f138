#pragma once

#include <string>

namespace eng::sdl {

// SDL video, events and fonts for as long as it lives. SDL counts its
// subsystems, so sessions may overlap (tests make one after another).
class SdlSession {
  public:
    SdlSession() = default;
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False with the reason when SDL cannot start.
    bool start(std::string& error);

  private:
    bool video_ = false;
    bool fonts_ = false;
};

}  // namespace eng::sdl
