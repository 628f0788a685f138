#include "world/MapFactory.h"

// Background picture per map: towns and their outdoor paths share one look,
// their rooms another.
// clang-format off
const int MapFactory::backGrounds[128] = {
    0,                                  // 0 平安镇
    1, 1, 1, 1, 1, 1, 1, 1,             // 1..8 rooms of 平安镇
    0,                                  // 9 back street
    1, 1, 1, 1, 1, 1,                   // 10..15 rooms
    2, 3,                               // 16 yamen street, 17 its room
    4, 4, 5, 6, 7,                      // 18, 19 roads by 平安镇, 20 inn, 21, 22 roads
    8, 9, 9, 9, 9, 8, 9, 9,             // 23 商家堡, 24..27 rooms, 28 outskirts, 29, 30 rooms
    10, 11, 11, 11, 11, 10, 11,         // 31 冰火岛, 32..35 rooms, 36 shore, 37 room
    5, 6, 19, 6, 6, 5,                  // 38 hut, 39 road, 40 snow road, 41, 42 roads, 43 smithy
    14, 15, 15, 15, 15, 15, 15, 14, 15, 15,  // 44 玉女峰, 45..50 rooms, 51 peak path, 52, 53 rooms
    19, 20, 20, 19, 20,                 // 54 大雪山, 55, 56 rooms, 57 snow path, 58 room
    21, 22, 22, 22, 22,                 // 59 五指山, 60..63 rooms
    23, 24, 24, 24, 24, 23, 24, 24, 24, // 64 武当山, 65..68 rooms, 69 back mountain, 70..72 rooms
    16, 17, 17, 17, 17, 17,             // 73 灵心观, 74..78 rooms
    12, 13, 13, 13, 12, 13, 13, 13,     // 79 黑森林, 80..82 rooms, 83 deep forest, 84..86 rooms
    12, 13,                             // 87 铸剑谷, 88 forge
    14, 15,                             // 89 桃花源, 90 its house
};
// clang-format on
