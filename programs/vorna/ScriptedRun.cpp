/*
 * Turns a script file into a parsed script and plays it on a running back end, with problems
 * printed on standard error. Loading needs no back end, so a bad script can be refused before a
 * window is made.
 */
#include "ScriptedRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"
#include "eng/sdl/SdlBackend.h"

namespace {
// Far beyond any real script; a wrong file named by mistake is not read whole.
constexpr std::streamsize kMaxScriptBytes = 1 << 20;
}  // namespace

std::optional<eng::script::Script> loadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vorna: cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    // The buffer holds one byte more than the limit, so a file of exactly 1048576 bytes passes
    // while a longer one shows itself by filling the extra byte.
    std::string text(static_cast<std::size_t>(kMaxScriptBytes) + 1, '\0');
    in.read(text.data(), kMaxScriptBytes + 1);
    if (in.gcount() > kMaxScriptBytes) {
        std::fprintf(stderr, "vorna: the script %s is larger than 1 MB\n", file.c_str());
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    const eng::script::ParseResult parsed = eng::script::parseScript(text);
    // All the parser's errors are printed before giving up, so one run shows them together.
    for (const std::string& e : parsed.errors) std::fprintf(stderr, "%s: %s\n", file.c_str(), e.c_str());
    if (!parsed.ok()) return std::nullopt;
    return parsed.script;
}

int runScript(const eng::script::Script& script, eng::sdl::SdlBackend& backend) {
    const eng::script::RunResult r = eng::script::ScriptRunner(backend).run(script);
    if (r.exitCode != 0) std::fprintf(stderr, "vorna: %s\n", r.message.c_str());
    return r.exitCode;
}
