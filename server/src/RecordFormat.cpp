/*
 * Reads the text one comma-terminated piece at a time into a list, then checks the count and the
 * checksum. Any malformed piece ends the check at once, and empty text fails on the count.
 */
#include "RecordFormat.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace vorna::server {

namespace {
bool isDecimal(std::string_view text) {
    const size_t digits = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (text.size() == digits) return false;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}
}  // namespace

bool isValidRecord(std::string_view text) {
    std::vector<std::int32_t> values;
    values.reserve(kRecordValues);
    size_t start = 0;
    while (start < text.size()) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) return false;  // the last value must be comma-terminated
        const std::string_view piece = text.substr(start, comma - start);
        std::int32_t value = 0;
        // Testing the count before adding keeps the list at 350 values however long the text is.
        if (!isDecimal(piece) || values.size() == kRecordValues) return false;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc() || end != piece.data() + piece.size()) return false;
        values.push_back(value);
        start = comma + 1;
    }
    if (values.size() != kRecordValues) return false;
    std::uint32_t sum = 0;
    // Adding as unsigned makes overflow wrap, where signed overflow would be undefined: 2147483647
    // plus 1 ends up as -2147483648 after the cast back.
    for (int i = kChecksummedFirst; i <= kChecksummedLast; ++i) sum += static_cast<std::uint32_t>(values[i]);
    return static_cast<std::int32_t>(sum) == values[0];
}

}  // namespace vorna::server
