#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

constexpr int kAltarMap = 79;  // 青龙坛地图
constexpr int kGiftAboveExp = 80000;
constexpr int kGiftText = 158;
constexpr int kWholeWorldAboveExp = 1000;
constexpr int kWholeWorld = 146;
constexpr int kNearbyPeople = 37;
// Below this the far masters are left out of the draw.
constexpr int kFarMastersFromExp = 100000;

// The first altar's map, for a strong player who has beaten no altar yet.
// Only a map that fits into the goods is told of; with a full inventory the
// visit goes on as usual.
bool GivesAltarMap() {
    if (VPlayer::Exp <= kGiftAboveExp || VCore::SaveStory[SaveWord::HallQuest] != 0) return false;
    if (VPlayer::HavaGoods(kAltarMap, 1) >= 0 || VPlayer::GetGoods(kAltarMap) == 0) return false;
    VUI::showDialog(kGiftText);
    return true;
}

bool NeverVisited(int npc) {
    if (npc == 5 || npc == 9 || npc == 30) return true;
    const bool farMaster = npc == 129 || npc == 137 || npc == 139 || npc == 141;
    return farMaster && VPlayer::Exp < kFarMastersFromExp;
}

// The people a visit may name widen with experience: the first few at the
// start, the whole world past 1000.
int VisitRange(int exp) {
    if (exp > kWholeWorldAboveExp) return kWholeWorld;
    const int e = exp == 0 ? 100 : exp;
    const int step = 1000 / e;
    const int r = step == 0 ? 0 : kNearbyPeople / step;
    return r < 1 ? 1 : r;
}

}  // namespace

void VTalk::Visitman() {
    if (GivesAltarMap() || errands::SendsToPrizeGiverFirst()) return;
    const ErrandRecord visit = ErrandRecord::Visit();
    if (visit.Active() == 1) {
        if (visit.Done() == 1)
            errands::MakeClaimable(visit);
        else
            saysomebody(alvisit, VNPCData::name[visit.Target()]);
        return;
    }
    errands::PlayHandOutSound();
    const int range = VisitRange(VPlayer::Exp);
    int target = VBattle::Random(range);
    while (NeverVisited(target)) target = VBattle::Random(range);
    errands::HandOut(visit, target, errands::SmallReward());
    saysomebody(visitsb, VNPCData::name[target]);
}
