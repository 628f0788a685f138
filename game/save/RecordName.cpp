#include "save/RecordName.h"

namespace {

bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Longest prefix of at most max bytes that does not split a character.
std::size_t wholeCharacterCut(const std::string& name, std::size_t max) {
    if (name.size() <= max) return name.size();
    std::size_t cut = max;
    while (cut > 0 && isContinuationByte(static_cast<unsigned char>(name[cut]))) --cut;
    return cut;
}

}  // namespace

void WriteRecordName(const std::string& name, SaveRecord& record) {
    const std::size_t length = wholeCharacterCut(name, RecordPos::NameBytes);
    for (int i = 0; i < RecordPos::NameBytes; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        record[RecordPos::Name + i] = at < length ? static_cast<signed char>(name[at]) : 0;
    }
}

std::string ReadRecordName(const SaveRecord& record) {
    std::string name;
    for (int i = 0; i < RecordPos::NameBytes && record[RecordPos::Name + i] != 0; ++i)
        name.push_back(static_cast<char>(record[RecordPos::Name + i]));
    return name;
}
