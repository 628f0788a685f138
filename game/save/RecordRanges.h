#pragma once

#include "save/SaveRecord.h"

// True when every value of the record that later indexes a table lies in
// that table: sex, figure, skills, skills in use, goods and the forging words.
bool IsRecordInRange(const SaveRecord& record);
