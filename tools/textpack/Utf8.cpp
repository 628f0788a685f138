/*
 * Checks a byte string sequence by sequence: the lead byte gives the length, then the following
 * bytes are tested against it.
 */
#include "Utf8.h"

namespace textpack {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

bool SecondByteFits(unsigned char lead, unsigned char second) {
    // E0 9F BF would encode U+07FF, which fits in two bytes.
    if (lead == 0xE0) return second >= 0xA0;  // overlong
    if (lead == 0xED) return second <= 0x9F;  // surrogates
    if (lead == 0xF0) return second >= 0x90;  // overlong
    if (lead == 0xF4) return second <= 0x8F;  // above U+10FFFF
    return true;
}
}  // namespace

bool IsValidUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = SequenceLength(lead);
        // A sequence cut off by the end of the string fails here, so the reads below stay in
        // bounds.
        if (length == 0 || i + length > bytes.size()) return false;
        for (int k = 1; k < length; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
        }
        if (length > 2 && !SecondByteFits(lead, static_cast<unsigned char>(bytes[i + 1]))) return false;
        i += length;
    }
    return true;
}

}  // namespace textpack
