/*
 * Runs the game until the director ends or the window is asked to quit, handling events before
 * each tick and sleeping away the rest of the frame.
 */
#include "eng/sdl/RunLoop.h"

#include <SDL.h>

#include "eng/Director.h"
#include "eng/sdl/SdlBackend.h"

namespace eng::sdl {

namespace {

Micros wallClock() {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 ticks = SDL_GetPerformanceCounter();
    // Whole seconds and the remainder are converted apart, so large tick counts do not overflow
    // when multiplied by 1000000.
    return static_cast<Micros>((ticks / frequency) * 1000000 + (ticks % frequency) * 1000000 / frequency);
}

}  // namespace

void runInteractive(SdlBackend& backend) {
    Director& d = Director::get();
    while (!d.isEnding() && !backend.quitRequested()) {
        backend.pollEvents();
        if (!d.isAnimating()) {
            backend.waitForEvents(100);
            continue;
        }
        const Micros start = wallClock();
        d.tick(start);
        const Micros spare = d.frameIntervalMicros() - (wallClock() - start);
        if (spare > 1000) SDL_Delay(static_cast<Uint32>(spare / 1000));
    }
}

}  // namespace eng::sdl
