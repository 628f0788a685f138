#pragma once

#include <string>

#include "save/SaveRecord.h"

// The name at positions 4..9: its bytes as signed values, 0 beyond the name.
// A name longer than 6 bytes is cut after its last whole UTF-8 character.
void WriteRecordName(const std::string& name, SaveRecord& record);
// The bytes before the first 0; empty when position 4 is 0.
std::string ReadRecordName(const SaveRecord& record);
