#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"

namespace {

constexpr int kStrongAboveExp = 100000;

// Goods of the player's standing; a strong player is asked one level higher.
int DrawGoods() {
    const int level = VPlayer::GetGeneralComment() / 5 + (VPlayer::Exp > kStrongAboveExp ? 1 : 0);
    const int n = VLevel::SelectGoodsLevel(level);
    // The list holds goods numbers less one, and its last entry is never drawn.
    return VLevel::SelectGoods[VBattle::Random(n - 1)] + 1;
}

const std::string& GoodsName(int goods) {
    static const std::string none;
    return VGoodsData::IsGoods(goods) ? VGoodsData::GoodsName[goods] : none;
}

}  // namespace

void VTalk::SearchGoods() {
    if (errands::SendsToPrizeGiverFirst()) return;
    const ErrandRecord fetch = ErrandRecord::Fetch();
    if (fetch.Active() == 1) {
        const int slot = VPlayer::HavaGoods(fetch.Target(), 1);
        if (slot < 0) {
            saysomebody(alsc, GoodsName(fetch.Target()));
            return;
        }
        VPlayer::GiveGoods(slot, 1);
        fetch.Done() = 1;
        errands::MakeClaimable(fetch);
        return;
    }
    errands::PlayHandOutSound();
    const int target = DrawGoods();
    errands::HandOut(fetch, target, errands::SmallReward());
    saysomebody(scgoods, GoodsName(target));
}
