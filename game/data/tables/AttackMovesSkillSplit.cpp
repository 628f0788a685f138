// Move group of each attack skill; the last five are the base skills.
#include "data/VSkillData.h"

const int VSkillData::attackMovesSkillSplit[26][2] = {
    {11, 0},  {12, 1},  {13, 2},  {17, 5},  {18, 6},  {19, 7},  {23, 9},  {24, 10}, {27, 11},
    {29, 14}, {30, 16}, {31, 18}, {34, 20}, {37, 22}, {38, 23}, {39, 24}, {41, 25}, {42, 26},
    {43, 27}, {44, 29}, {47, 31}, {1, 32},  {3, 33},  {2, 34},  {5, 36},  {6, 37},
};
