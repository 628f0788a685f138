#pragma once

#include <memory>

#include "VornaOptions.h"
#include "eng/sdl/SdlAudio.h"
#include "eng/sdl/SdlBackend.h"

// The desktop back end as the game wants it: its window, its font, a
// display for play. Null after saying why on standard error.
std::unique_ptr<eng::sdl::SdlBackend> startDesktop(const VornaOptions& options, bool scripted);

// Sound through SDL; without a sound device one line says sound is off.
std::unique_ptr<eng::sdl::SdlAudio> startSound();
