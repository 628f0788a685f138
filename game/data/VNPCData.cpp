#include "data/VNPCData.h"

#include <algorithm>
#include <iterator>

NPCPropertyRow VNPCData::NPCMapProperty[VNPC::Count];
int VNPCData::NPCGoods[VNPC::Count][VNPC::GoodsPerPerson];
int VNPCData::NPCSkills[VNPC::Count][VNPC::SkillWords];
std::string VNPCData::name[VNPC::Count];

namespace {

// Person 152 carries another sword while alive than the one he is revived
// with, so reviving him changes his goods.
constexpr int kSwordBearer = 152;
constexpr int kLiveSword = 37;

void copyGoods(int npc) {
    std::copy(std::begin(VNPC::NPCGoods[npc]), std::end(VNPC::NPCGoods[npc]), VNPCData::NPCGoods[npc]);
}

}  // namespace

void VNPCData::Reload(int npc) {
    if (!VNPC::IsPerson(npc)) return;
    NPCMapProperty[npc] = VNPC::NPCProperties[npc];
    copyGoods(npc);
}

void VNPCData::Reset() {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        Reload(npc);
        std::copy(std::begin(VNPC::NPCSkills[npc]), std::end(VNPC::NPCSkills[npc]), NPCSkills[npc]);
        name[npc] = VNPC::NPCNames[npc];
    }
    NPCGoods[kSwordBearer][0] = kLiveSword;
}

// The live tables start as copies of the pristine ones.
[[maybe_unused]] static const bool kLiveTablesReady = (VNPCData::Reset(), true);
