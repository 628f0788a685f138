#pragma once

#include "data/ResultCallback.h"

// Calls a copy of a stored callback, so that the callback may replace the
// slot it came from; an empty slot reports nothing.
inline void Report(ResultCallback slot, int result) {
    if (slot) slot(result);
}
