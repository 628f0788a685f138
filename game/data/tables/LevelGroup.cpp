// Sect names by sect number.
#include "data/VLevel.h"

const std::string VLevel::Group[9] = {
    "普通百姓",  // 0
    "八卦门",    // 1
    "花间派",    // 2
    "红莲教",    // 3
    "尹贺谷",    // 4
    "太极门",    // 5
    "雪山剑派",  // 6
    "兽王派",    // 7
    "茅山派",    // 8
};
