// Body parts named by the battle texts.
#include "data/VLevel.h"

const std::string VLevel::BodyPart[16] = {
    "头部",  // 0
    "颈部",  // 1
    "胸口",  // 2
    "后心",  // 3
    "左肩",  // 4
    "右肩",  // 5
    "左臂",  // 6
    "右臂",  // 7
    "左手",  // 8
    "右手",  // 9
    "腰间",  // 10
    "小腹",  // 11
    "左腿",  // 12
    "右腿",  // 13
    "左脚",  // 14
    "右脚",  // 15
};
