#include "save/RecordName.h"

#include "eng/ui/Utf8.h"

void WriteRecordName(const std::string& name, SaveRecord& record) {
    // Cut at a whole character so a long name never ends in half a one.
    const std::string kept = eng::ui::utf8PrefixBytes(name, RecordPos::NameBytes);
    for (int i = 0; i < RecordPos::NameBytes; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        record[RecordPos::Name + i] = at < kept.size() ? static_cast<signed char>(kept[at]) : 0;
    }
}

std::string ReadRecordName(const SaveRecord& record) {
    std::string name;
    for (int i = 0; i < RecordPos::NameBytes && record[RecordPos::Name + i] != 0; ++i)
        name.push_back(static_cast<char>(record[RecordPos::Name + i]));
    return name;
}
