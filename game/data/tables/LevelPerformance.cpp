// Strength words from lightest to heaviest.
#include "data/VLevel.h"

const std::string VLevel::Performance[6] = {
    "极轻",  // 0
    "很轻",  // 1
    "不轻",  // 2
    "不重",  // 3
    "很重",  // 4
    "极重",  // 5
};
