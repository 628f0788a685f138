#pragma once

#include <string>
#include <vector>

#include "eng/script/ScriptCommand.h"

namespace eng::script {

// Reads a script's text: one command a line, blank lines and lines starting
// with '#' ignored. Every faulty line is reported ("line 4: ..."), so a
// script is checked whole before the game starts.
struct ParseResult {
    Script script;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

ParseResult parseScript(const std::string& text);

}  // namespace eng::script
