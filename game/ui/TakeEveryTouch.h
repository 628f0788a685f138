#pragma once

#include "eng/Node.h"

// Gives node a listener that takes every touch it begins, so nothing drawn
// under it (the map, the battle buttons) reacts while it is shown.
void TakeEveryTouch(eng::Node& node);
