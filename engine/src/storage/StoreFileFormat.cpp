#include "eng/storage/StoreFileFormat.h"

namespace eng::storage {

namespace {

bool needsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%' || c == '=';
}

void appendEscaped(std::string& out, const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (!needsEscape(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::string formatStoreFile(const StoreEntries& entries) {
    std::string out;
    for (const auto& [key, value] : entries) {
        appendEscaped(out, key);
        out += '=';
        appendEscaped(out, value);
        out += '\n';
    }
    return out;
}

std::optional<StoreEntries> parseStoreFile(const std::string& text) {
    StoreEntries entries;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Every line we write ends with a line break; a missing one means a cut file.
        if (end == std::string::npos) return std::nullopt;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        auto key = unescape(line.substr(0, equals));
        auto value = unescape(line.substr(equals + 1));
        if (!key || !value) return std::nullopt;
        entries[*key] = *value;
    }
    return entries;
}

}  // namespace eng::storage
