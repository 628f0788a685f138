#pragma once

#include "save/SaveRecord.h"

// The record of the current game. Like every save it marks story word 14,
// recomputes MaxHP and may roll the adult looks.
SaveRecord BuildSaveRecord();
