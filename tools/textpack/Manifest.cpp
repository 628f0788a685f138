/*
 * Turns the text of a manifest into a Manifest, line by line, stopping at the first bad line.
 * ParseLine picks the handling by the first word and passes file lines on to ParseFileLine; both
 * only describe the problem, and ParseManifest puts the line number in front.
 */
#include "Manifest.h"

#include <cstdlib>
#include <sstream>

namespace textpack {

namespace {
// Whole-string number (decimal or 0x hex); false when it is not one.
bool ParseNumber(const std::string& word, int& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    long parsed = std::strtol(word.c_str(), &end, 0);
    // strtol returns its largest or smallest long for a number out of range, so these limits
    // reject overflow too, and the cast to int loses nothing.
    if (*end != '\0' || parsed < 0 || parsed > 1000000) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseFileLine(std::istringstream& words, FileEntry& file, std::string& problem) {
    std::string number, count, key;
    if (!(words >> number >> file.source >> count >> key >> file.table >> file.header)) {
        problem = "a file line needs: number source texts key table header";
        return false;
    }
    // The file number may be 0, but a file needs at least one text. The key must fit in one byte.
    if (!ParseNumber(number, file.number) || !ParseNumber(count, file.textCount) || file.textCount == 0 ||
        !ParseNumber(key, file.key) || file.key > 255) {
        problem = "bad number, text count or key (0..255)";
        return false;
    }
    return true;
}

bool ParseLine(const std::string& line, Manifest& out, std::string& problem) {
    std::istringstream words(line);
    std::string kind;
    // Blank lines fail to yield a word and are skipped like comments.
    if (!(words >> kind) || kind[0] == '#') return true;
    if (kind == "keys") {
        if (!(words >> out.keyTable >> out.keyHeader)) {
            problem = "a keys line needs: table header";
            return false;
        }
        return true;
    }
    if (kind != "file") {
        problem = "unknown line kind \"" + kind + "\"";
        return false;
    }
    FileEntry file;
    if (!ParseFileLine(words, file, problem)) return false;
    // The next number must equal the count of files so far, which keeps files[n].number == n.
    // After files 0 and 1 only 2 is accepted, so gaps and duplicates both fail.
    if (file.number != static_cast<int>(out.files.size())) {
        problem = "file numbers must run 0, 1, 2, ... in order";
        return false;
    }
    out.files.push_back(file);
    return true;
}
}  // namespace

bool ParseManifest(const std::string& content, Manifest& out, std::string& error) {
    out = Manifest{};
    std::istringstream lines(content);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::string problem;
        if (!ParseLine(line, out, problem)) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    // An empty keyTable means that no keys line was read, since a word read from a stream is never
    // empty.
    if (out.keyTable.empty() || out.files.empty()) {
        error = "the manifest needs a keys line and at least one file line";
        return false;
    }
    return true;
}

}  // namespace textpack
