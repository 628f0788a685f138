#include "world/MapFactory.h"

// The indoor maps: the map scene gives each a door back along the exit history.
// clang-format off
const int MapFactory::roomTable[128] = {
    1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 20,
    24, 25, 26, 27, 29, 30, 32, 33, 34, 35, 37, 38, 43, 45, 46, 47,
    48, 49, 50, 52, 53, 55, 56, 58, 60, 61, 62, 63, 65, 66, 67, 68,
    70, 71, 72, 74, 75, 76, 77, 78, 80, 81, 82, 84, 85, 86, 88, 90,
};
// clang-format on
