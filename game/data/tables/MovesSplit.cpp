// First move of each move group; the last entry closes group 38.
#include "data/VSkillData.h"

const int VSkillData::MovesSplit[MoveGroups + 1] = {
    0,   8,   14,  23,  28,  34,  41,  48,  56,  62,  70,  76,  81,  87,  90,  98,  101, 121, 123, 141,
    146, 152, 158, 162, 172, 180, 186, 192, 203, 208, 217, 222, 228, 233, 236, 239, 242, 243, 248, 253,
};
