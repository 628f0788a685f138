// Persons whose rows serve as templates of the roaming villain.
#include "data/VLevel.h"

const int VLevel::badman[20] = {
    38, 47, 73, 80, 87, 90, 94, 96, 97, 101, 110, 118, 120, 122, 127, 128, 135, 139, 141, 58,
};
