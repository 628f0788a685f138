#include "eng/storage/StoreFileFormat.h"

#include "eng/PercentCoding.h"

namespace eng::storage {

namespace {

// Line breaks and other control bytes would split a line; "%" and "=" are
// the format's own. A "+" stays itself.
bool keepsItsByte(unsigned char c) {
    return !(c < 0x20 || c == 0x7F || c == '%' || c == '=');
}

}  // namespace

std::string formatStoreFile(const StoreEntries& entries) {
    std::string out;
    for (const auto& [key, value] : entries) {
        appendPercentEncoded(out, key, keepsItsByte);
        out += '=';
        appendPercentEncoded(out, value, keepsItsByte);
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
        auto key = percentDecode(line.substr(0, equals), PlusSign::Literal);
        auto value = percentDecode(line.substr(equals + 1), PlusSign::Literal);
        if (!key || !value) return std::nullopt;
        entries[*key] = *value;
    }
    return entries;
}

}  // namespace eng::storage
