/*
 * Replaces and splits text for the rest of the program.
 */
#include "data/V.h"

std::string V::replace(const std::string& text, const std::string& key, const std::string& value) {
    if (key.empty()) return text;
    std::string result = text;
    std::string::size_type pos = result.find(key);
    while (pos != std::string::npos) {
        result.replace(pos, key.size(), value);
        // Resumes behind the inserted value, so a value that contains the key cannot loop for
        // ever.
        pos = result.find(key, pos + value.size());
    }
    return result;
}

void V::split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out) {
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        // A run of delimiters counts as one and a trailing run adds nothing, but a leading one
        // yields an empty piece: ",a,,b," gives "", "a", "b".
        start = text.find_first_not_of(delimiters, end);
        if (start == std::string::npos) return;
    }
}
