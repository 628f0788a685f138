#pragma once

#include <string>
#include <vector>

#include "eng/Clock.h"
#include "eng/script/ScriptCommand.h"
#include "eng/script/ScriptHost.h"

namespace eng::script {

struct RunResult {
    int exitCode = 0;                // 0 success, 1 a command failed
    std::string message;             // why it failed, naming the line
    std::vector<std::string> notes;  // commands passed over, naming the line
};

// Plays a script against the running game. Time moves only by `wait`, in
// frames on the director's frame grid (the last one shorter), so a run
// is the same every time. A tap is a press and a release, each delivered by
// a frame of no time.
class ScriptRunner {
  public:
    explicit ScriptRunner(ScriptHost& host) : host_(host) {}
    RunResult run(const Script& script);

  private:
    bool execute(const Command& c, std::string& failure, RunResult& result);
    void advance(Micros us);
    // One touch phase, delivered by a frame of no time.
    void touch(TouchPhase phase, const Vec2& point);
    void tapAt(const Vec2& point);
    void swipe(const Vec2& from, const Vec2& to);

    ScriptHost& host_;
};

}  // namespace eng::script
