// Figure number of each player look; the role page p picks entry p.
#include "data/VLevel.h"

const int VLevel::RoleSet[8] = {
    10001, 10248, 10016, 10132, 10089, 10064, 10092, 10201,
};
