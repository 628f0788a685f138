#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogPriority { Debug, Info, Warn, Error };

// One line to the platform's log: stderr on the desktop, "D/tag: text".
void log(LogPriority priority, const std::string& tag, const std::string& text);

// Where the lines go instead (tests read them back); an empty sink puts
// stderr back.
using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& text)>;
void setLogSink(LogSink sink);

}  // namespace eng
