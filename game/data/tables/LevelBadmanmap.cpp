// Per region the maps where the villain may stand; each row ends at its first 0.
#include "data/VLevel.h"

const int VLevel::badmanmap[BadManRegions][BadManSlots] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17},  // region 0
    {24, 25, 26, 27, 29, 30},                                  // region 1
    {45, 46, 47, 48, 49, 50, 52, 53},                          // region 2
    {60, 61, 62, 63},                                          // region 3
    {32, 33, 34, 35, 37},                                      // region 4
    {65, 66, 67, 68, 70, 71, 72},                              // region 5
    {55, 56, 58},                                              // region 6
    {80, 81, 82, 84, 85, 86},                                  // region 7
    {74, 75, 76, 77, 78},                                      // region 8
};
