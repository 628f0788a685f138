// Per goods 0..90 the level from which the fetch errand may ask for it; 255 never.
#include "data/VLevel.h"

const int VLevel::GoodsLevels[GoodsLevelCount] = {
    0, 0,  0,  0, 0, 0,  0,  0,   0,   0,   15,  2,   0,   0,   0,   14,  2,   1,   0,   0,   0,   3,   18,
    2, 17, 26, 9, 8, 15, 2,  15,  13,  5,   14,  2,   2,   9,   16,  3,   12,  0,   0,   0,   0,   11,  2,
    0, 2,  0,  8, 0, 9,  18, 5,   3,   13,  10,  12,  12,  13,  1,   0,   6,   14,  16,  4,   13,  3,   0,
    2, 0,  0,  0, 0, 0,  2,  255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
};
