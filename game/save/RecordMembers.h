#pragma once

#include "save/SaveRecord.h"

// The player members stored at positions 10..39, in record order.
extern int* const RecordMembers[RecordPos::MemberCount];
