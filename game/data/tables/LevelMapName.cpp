// Town names.
#include "data/VLevel.h"

// Shares its index with Mapids: entry 1 names the town on map 23.
const std::string VLevel::MapName[11] = {
    "平安镇",  // 0
    "商家堡",  // 1
    "玉女峰",  // 2
    "五指山",  // 3
    "冰火岛",  // 4
    "武当山",  // 5
    "大雪山",  // 6
    "黑森林",  // 7
    "灵心观",  // 8
    "铸剑谷",  // 9
    "桃花源",  // 10
};
