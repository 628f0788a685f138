// Who blocks the way on a map: ten guards without their goods, and the
// altar's guardians while they live.
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "world/MapScene.h"
#include "world/PassGoods.h"

namespace {
constexpr int kFirstGuardian = 158;
constexpr int kLastGuardian = 178;
}  // namespace

bool VCore::CouldNotGo(int person) {
    for (const PassGoods& guard : kPassGoods) {
        if (guard.person == person) return VPlayer::HavaGoods(guard.goods, 1) < 0;
    }
    if (person >= kFirstGuardian && person <= kLastGuardian) return MapScene::NpcDeadFlag[person] == 0;
    return false;
}
