// Map number of each town of MapName.
#include "data/VLevel.h"

const int VLevel::Mapids[11] = {
    0, 23, 44, 59, 31, 64, 54, 79, 73, 87, 89,
};
