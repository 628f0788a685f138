/*
 * Scans all headers once, counting lengths and codings, and decides only after the loop, because a
 * conflict can show up in any order. The exception is a content coding other than identity, which
 * returns 415 on the spot and so wins over a bad length seen earlier.
 */
#include "RequestFraming.h"

#include <strings.h>

#include <charconv>
#include <cstdint>

namespace vorna::server {

namespace {

bool named(const std::string& name, const char* wanted) {
    return ::strcasecmp(name.c_str(), wanted) == 0;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isLength(const std::string& text, std::uint64_t& value) {
    // Nineteen digits always fit in 64 unsigned bits, so the conversion below cannot overflow and
    // its result needs no check.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

}  // namespace

int framingRefusal(const HeaderList& headers, size_t maxBody) {
    int lengths = 0;
    int codings = 0;
    std::uint64_t length = 0;
    bool badLength = false;
    for (const auto& [name, rawValue] : headers) {
        const std::string value = trimmed(rawValue);
        if (named(name, "Content-Length")) {
            ++lengths;
            if (!isLength(value, length)) badLength = true;
        } else if (named(name, "Transfer-Encoding")) {
            ++codings;
            if (::strcasecmp(value.c_str(), "chunked") != 0) badLength = true;
        } else if (named(name, "Content-Encoding") && ::strcasecmp(value.c_str(), "identity") != 0) {
            return 415;
        }
    }
    // Two lengths, or a length beside chunks, let two readers see two different bodies.
    if (badLength || lengths > 1 || codings > 1 || (lengths == 1 && codings == 1)) return 400;
    // The length is meaningful only once the 400 cases are out of the way. A chunked body declares
    // no total, so there is nothing to compare here.
    if (lengths == 1 && length > maxBody) return 413;
    return 0;
}

}  // namespace vorna::server
