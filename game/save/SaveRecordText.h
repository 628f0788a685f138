#pragma once

#include <optional>
#include <string>

#include "save/SaveRecord.h"

// Each value as "%d" followed by ",".
std::string SaveRecordText(const SaveRecord& record);
// The first 350 comma-separated values, each read by its leading decimal
// digits like atoi (held within 32 bits); nothing for fewer than 350.
std::optional<SaveRecord> ParseSaveRecord(const std::string& text);
