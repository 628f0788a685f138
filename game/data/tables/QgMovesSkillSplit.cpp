// Move group of each lightness skill; its moves narrate dodges.
#include "data/VSkillData.h"

const int VSkillData::qgMovesSkillSplit[8][2] = {
    {15, 3}, {16, 4}, {21, 8}, {28, 12}, {33, 19}, {35, 21}, {40, 28}, {46, 30},
};
