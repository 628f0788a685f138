// Maps from which travel by lightness may start.
#include "data/VLevel.h"

const int VLevel::CanFlymapids[19] = {
    0, 23, 44, 59, 31, 64, 54, 79, 73, 18, 19, 39, 40, 41, 42, 21, 22, 87, 89,
};
