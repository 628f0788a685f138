/*
 * Converts a record to comma-separated decimal text and back. Parsing is strict about the number
 * of pieces but lenient inside one: blanks and a sign may lead, reading stops at the first
 * non-digit, and a piece without digits gives 0.
 */
#include "save/SaveRecordText.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "data/V.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Outside text may hold any number of digits; saturate instead of overflowing.
std::int32_t leadingInteger(const std::string& piece) {
    std::size_t i = 0;
    while (i < piece.size() && isBlank(piece[i])) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    // 2147483648, the magnitude of the lowest 32-bit value and one more than the highest.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        value = value * 10 + (piece[i] - '0');
        // Clamping after each digit keeps value * 10 far inside 64 bits, however long the piece
        // is.
        if (value > limit) value = limit;
    }
    if (negative) return static_cast<std::int32_t>(-value);
    // 99999999999 stops at the limit and gives 2147483647; with a minus sign it gives -2147483648.
    return static_cast<std::int32_t>(value < limit ? value : limit - 1);
}

}  // namespace

std::string SaveRecordText(const SaveRecord& record) {
    std::string text;
    // 2100 characters to start with; longer values just make the string grow.
    text.reserve(SaveRecordSize * 6);
    for (std::int32_t value : record) {
        text += std::to_string(value);
        text += ',';
    }
    return text;
}

std::optional<SaveRecord> ParseSaveRecord(const std::string& text) {
    std::vector<std::string> pieces;
    V::split(text, ",", pieces);
    if (pieces.size() < static_cast<std::size_t>(SaveRecordSize)) return std::nullopt;
    SaveRecord record{};
    for (int i = 0; i < SaveRecordSize; ++i) record[i] = leadingInteger(pieces[static_cast<std::size_t>(i)]);
    return record;
}
