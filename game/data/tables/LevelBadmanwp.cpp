// Weapon given to the villain per template, 0 for none.
#include "data/VLevel.h"

const int VLevel::badmanwp[20] = {
    11, 11, 21, 21, 11, 0, 11, 11, 35, 35, 0, 35, 35, 35, 0, 0, 0, 0, 0, 22,
};
