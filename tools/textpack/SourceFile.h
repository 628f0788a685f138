#pragma once

#include <string>
#include <vector>

namespace textpack {

// One set of numbered texts read from its plain-text source.
//
// Source format: whatever comes before the first entry is a free note for
// the editors. Each entry starts with a line "## N" (N counting up from 0
// without gaps) and runs to the next entry line; its lines are joined with
// "\n" and trailing blank lines are dropped. An empty text must say so:
// "## N (empty)" with no lines of its own, so a forgotten text is an error
// rather than a silent gap.
struct SourceFile {
    std::vector<std::string> texts;
};

// Parses a source; on failure returns false and sets error to "line L: ...".
bool ParseSource(const std::string& content, SourceFile& out, std::string& error);

}  // namespace textpack
