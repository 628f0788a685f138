#include "data/ScrambledTextFile.h"
#include "data/V.h"
#include "data/VGoodsData.h"

std::string VGoodsData::GetScript(int goods) {
    // The forged weapon's text follows its name, which the forging rebuilds.
    if (goods == ForgedWeapon)
        return "这是一件你自制的兵器,靠近手柄处写了一行小字:" + GoodsName[ForgedWeapon];
    return ScrambledTextFile{"default/0.bin", ObjectPos, Count, V::decodes[0]}.Text(goods);
}
