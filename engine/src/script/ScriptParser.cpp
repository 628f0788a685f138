/*
 * Turns script text into a list of commands, one per line. Each line is trimmed and split into a
 * command word and its arguments, which parseArgs checks and stores in a Command. A bad line adds
 * an error with its line number and parsing goes on, so one pass reports the errors of all lines;
 * the good commands are still returned beside them.
 */
#include "eng/script/ScriptParser.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng::script {

namespace {

// Carriage returns go too, so scripts with Windows line ends parse the same. Text made of blanks
// alone gives an empty string.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits "word rest of the line" at the first run of blanks.
void splitWord(const std::string& s, std::string& word, std::string& rest) {
    const auto gap = s.find_first_of(" \t");
    // Without a blank, gap is npos and substr takes the whole string as the word.
    word = s.substr(0, gap);
    rest = gap == std::string::npos ? "" : trim(s.substr(gap));
}

// The whole string must be a finite number: "1.5x", "inf" and "nan" are refused. out may be
// overwritten even when the result is false.
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Fills c from the arguments of its command word; an error text otherwise.
std::string parseArgs(const std::string& word, const std::string& args, Command& c) {
    std::string first, rest;
    // For "10 20 30" first is "10" and rest is "20 30", which is no number, so the commands that
    // take X Y refuse a third value.
    splitWord(args, first, rest);
    if (word == "wait") {
        c.kind = CommandKind::Wait;
        if (!toNumber(args, c.seconds) || c.seconds < 0) return "wait needs a number of seconds (0 or more)";
        return "";
    }
    if (word == "tap") {
        double x = 0, y = 0;
        // Coordinates are tried before a path: "tap 10 20" is a point, while "tap 10" looks for a
        // node named "10". A path with blanks in it is refused.
        if (toNumber(first, x) && toNumber(rest, y)) {
            c.kind = CommandKind::TapPoint;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
            return "";
        }
        if (args.empty() || !rest.empty()) return "tap needs X Y or a node path";
        c.kind = CommandKind::TapNode;
        c.path = args;
        return "";
    }
    if (word == "press" || word == "release") {
        c.kind = word == "press" ? CommandKind::Press : CommandKind::Release;
        double x = 0, y = 0;
        if (!toNumber(first, x) || !toNumber(rest, y)) return word + " needs X Y";
        c.point = {static_cast<float>(x), static_cast<float>(y)};
        return "";
    }
    if (word == "swipe") {
        c.kind = CommandKind::Swipe;
        std::istringstream in(args);
        std::string x1, y1, x2, y2, more;
        in >> x1 >> y1 >> x2 >> y2 >> more;
        double v[4];
        // A missing value stays an empty string, which toNumber refuses, and a fifth word lands in
        // more. The array is read below once all four have parsed.
        if (!more.empty() || !toNumber(x1, v[0]) || !toNumber(y1, v[1]) || !toNumber(x2, v[2]) ||
            !toNumber(y2, v[3]))
            return "swipe needs X1 Y1 X2 Y2";
        c.point = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        c.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        return "";
    }
    if (word == "type") {
        c.kind = CommandKind::Type;
        // Blanks inside the text are kept; those at its ends were trimmed with the line.
        c.text = args;
        return args.empty() ? "type needs the text to type" : "";
    }
    if (word == "shot") {
        c.kind = CommandKind::Shot;
        c.path = args;
        // The ending is case-sensitive, so ".PNG" is refused.
        return endsWith(args, ".png") ? "" : "shot needs a file name ending in .png";
    }
    if (word == "expect-text") {
        c.kind = CommandKind::ExpectText;
        c.path = first;
        // May be empty, which expects a node whose text is empty.
        c.text = rest;
        return first.empty() ? "expect-text needs a node path and the text" : "";
    }
    if (word == "expect-node") {
        c.kind = CommandKind::ExpectNode;
        c.path = args;
        return args.empty() || !rest.empty() ? "expect-node needs one node path" : "";
    }
    if (word == "expect-picture" || word == "expect-no-picture") {
        c.kind = word == "expect-picture" ? CommandKind::ExpectPicture : CommandKind::ExpectNoPicture;
        c.path = args;
        return args.empty() || !rest.empty() ? word + " needs one picture file" : "";
    }
    if (word == "quit") {
        c.kind = CommandKind::Quit;
        return args.empty() ? "" : "quit takes nothing after it";
    }
    return "unknown command \"" + word + "\"";
}

}  // namespace

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the numbers match the script
        // file.
        ++line;
        const std::string s = trim(raw);
        // A # starts a comment just at the head of a line; further on it belongs to the arguments,
        // as in "type #1".
        if (s.empty() || s[0] == '#') continue;
        std::string word, args;
        splitWord(s, word, args);
        Command c;
        c.line = line;
        // On an error c may be half filled, so it is dropped.
        const std::string error = parseArgs(word, args, c);
        if (!error.empty())
            result.errors.push_back("line " + std::to_string(line) + ": " + error);
        else
            result.script.commands.push_back(c);
    }
    return result;
}

}  // namespace eng::script
