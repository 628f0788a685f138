/*
 * Splits a plain-text source into numbered texts. ParseSource gathers lines into one open Entry,
 * and the next entry line or the end of the content closes it through CloseEntry, which checks the
 * text and appends it. A text's index in out.texts is therefore its number.
 */
#include "SourceFile.h"

#include <cstdlib>

namespace textpack {

namespace {
const std::string kEntryMark = "## ";
const std::string kEmptyMark = "(empty)";

struct Entry {
    // -1 means that no entry is open yet.
    int number = -1;
    bool markedEmpty = false;
    std::vector<std::string> lines;
};

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets one more pass run after a final newline. "a\n" gives "a" and "", and the empty
    // last piece is dropped below, while "a\n\n" keeps one blank line.
    while (start <= content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Reads "## N" or "## N (empty)"; false when the line is malformed.
bool ParseEntryLine(const std::string& line, Entry& entry) {
    std::string rest = line.substr(kEntryMark.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // Six digits at most keep the value well inside int for atoi.
    if (digits == 0 || digits > 6) return false;
    entry.number = std::atoi(rest.substr(0, digits).c_str());
    std::string tail = rest.substr(digits);
    if (tail.empty()) return true;
    // The match is exact: one space, then the mark, and nothing after it, not even a trailing
    // space.
    if (tail == " " + kEmptyMark) {
        entry.markedEmpty = true;
        return true;
    }
    return false;
}

// Only trailing blank lines go; blank lines before or between text lines stay part of the text.
std::string JoinBody(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

std::string At(std::size_t lineIndex, const std::string& message) {
    return "line " + std::to_string(lineIndex + 1) + ": " + message;
}

// Errors name the entry's header line, because the fault shows only once its whole body has been
// read.
bool CloseEntry(const Entry& entry, std::size_t headerLine, SourceFile& out, std::string& error) {
    std::string text = JoinBody(entry.lines);
    if (entry.markedEmpty && !text.empty()) {
        error = At(headerLine, "text " + std::to_string(entry.number) + " is marked empty but has lines");
        return false;
    }
    if (!entry.markedEmpty && text.empty()) {
        error = At(headerLine, "text " + std::to_string(entry.number) + " has no lines; mark it \"(empty)\"");
        return false;
    }
    out.texts.push_back(text);
    return true;
}
}  // namespace

bool ParseSource(const std::string& content, SourceFile& out, std::string& error) {
    out.texts.clear();
    const std::vector<std::string> lines = SplitLines(content);
    Entry entry;
    std::size_t headerLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find('\r') != std::string::npos) {
            error = At(i, "carriage return; save the file with plain \\n line ends");
            return false;
        }
        // A line shorter than the mark simply compares unequal. Any line starting with "## "
        // counts as an entry line, so a text cannot contain one.
        if (line.compare(0, kEntryMark.size(), kEntryMark) != 0) {
            // Lines before the first entry are dropped here as the note.
            if (entry.number >= 0) entry.lines.push_back(line);
            continue;
        }
        // The previous entry must be closed before the number check below, which relies on
        // out.texts.size() already counting it.
        if (entry.number >= 0 && !CloseEntry(entry, headerLine, out, error)) return false;
        entry = Entry{};
        if (!ParseEntryLine(line, entry)) {
            error = At(i, "malformed entry line \"" + line + "\"");
            return false;
        }
        if (entry.number != static_cast<int>(out.texts.size())) {
            error = At(i, "expected text " + std::to_string(out.texts.size()) + ", found " +
                              std::to_string(entry.number));
            return false;
        }
        headerLine = i;
    }
    // No entry line follows the last entry, so it is closed here. A source without entries
    // succeeds with no texts.
    if (entry.number >= 0) return CloseEntry(entry, headerLine, out, error);
    return true;
}

}  // namespace textpack
