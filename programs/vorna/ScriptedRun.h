#pragma once

#include <optional>
#include <string>

#include "eng/script/ScriptCommand.h"

namespace eng::sdl {
class SdlBackend;
}

// Reads and checks a script file; prints every fault and yields nothing
// when it cannot be run.
std::optional<eng::script::Script> loadScript(const std::string& file);

// Plays the script against the launched game; the process's exit code.
int runScript(const eng::script::Script& script, eng::sdl::SdlBackend& backend);
