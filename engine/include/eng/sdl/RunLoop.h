#pragma once

namespace eng::sdl {

class SdlBackend;

// The desktop's frame loop: frames by the wall clock at the director's frame
// interval until the game ends or the window is closed. While the loop is
// stopped (minimised) it only waits for the window's events.
void runInteractive(SdlBackend& backend);

}  // namespace eng::sdl
