// The ten guards of the way and the goods each of them lets through.
#include "world/PassGoods.h"

const PassGoods kPassGoods[10] = {
    {41, 79}, {137, 80}, {77, 81}, {128, 82}, {92, 83}, {106, 84}, {100, 85}, {64, 86}, {126, 90}, {138, 91},
};
