/*
 * Sends a message to the installed sink, or prints it to stderr in a form such as W/net: slow when
 * there is none. Passing an empty sink to setLogSink brings the stderr output back.
 */
#include "eng/Log.h"

#include <cstdio>

namespace eng {

namespace {

LogSink& sink() {
    static LogSink current;
    return current;
}

char letter(LogPriority p) {
    switch (p) {
        case LogPriority::Debug:
            return 'D';
        case LogPriority::Info:
            return 'I';
        case LogPriority::Warn:
            return 'W';
        case LogPriority::Error:
            return 'E';
    }
    return '?';
}

}  // namespace

void log(LogPriority priority, const std::string& tag, const std::string& text) {
    if (sink()) {
        sink()(priority, tag, text);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", letter(priority), tag.c_str(), text.c_str());
}

void setLogSink(LogSink s) {
    sink() = std::move(s);
}

}  // namespace eng
