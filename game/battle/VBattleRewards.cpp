// Rewards for beating particular people: the bounty on the roaming villain,
// the kill errand's target and the eight altar masters.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/AltarMasters.h"
#include "battle/VBattle.h"
#include "data/ClampToInt.h"
#include "data/ErrandRecord.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"
#include "world/MapScene.h"
#include "world/VillainCell.h"

namespace {

// An overdue villain pays more: from this age on, and at most for the
// first 256 seconds past it.
constexpr int kOverdueAge = 900;
constexpr int kMostOverdue = 256;
constexpr int kLeastExp = 1000;
constexpr int kLeastPotential = 500;

int& Ram(int word) {
    return VCore::RamStory[word];
}

void PayBounty() {
    VillainCell::Restore(MapScene::CurrentMapID);
    Ram(RamWord::BountyActive) = 0;
    std::int64_t exp = Ram(RamWord::BountyExp);
    std::int64_t potential = Ram(RamWord::BountyPotential);
    const int age = Ram(RamWord::BountyAge);
    if (age >= kOverdueAge) {
        const int k = std::min(age - kOverdueAge, kMostOverdue) / 8;
        // Saved words: summed wide so a forged record cannot wrap the pay.
        const std::int64_t errands = std::int64_t{ErrandRecord::Visit().Reward()} +
                                     ErrandRecord::Fetch().Reward() + ErrandRecord::Kill().Reward();
        exp += k * errands;
        if (exp < kLeastExp) exp = kLeastExp / 2 + VBattle::Random(kLeastExp / 2);
        potential += k * errands / 3;
        if (potential < kLeastPotential)
            potential = kLeastPotential / 2 + VBattle::Random(kLeastPotential / 2);
    }
    exp = ClampToInt(exp);
    potential = ClampToInt(potential);
    VPlayer::Exp = ClampToInt(std::int64_t{VPlayer::Exp} + exp);
    VPlayer::SkillPoint = ClampToInt(std::int64_t{VPlayer::SkillPoint} + potential);
    VUI::InfoBox(
        "你被奖励了：\n" + std::to_string(exp) + " 点实战经验\n" + std::to_string(potential) + " 点潜能\n ",
        nullptr);
}

void RewardAltarMaster(const AltarMaster& m) {
    // The reward does not need the map; it is only taken when carried.
    const int slot = VPlayer::HavaGoods(m.altarMap, 1);
    if (slot >= 0) VPlayer::GiveGoods(slot, 1);
    VPlayer::Exp += m.exp;
    VPlayer::MaxFP += m.maxForce;
    VPlayer::Money += m.money;
    if (m.skillLevels != 0) {
        for (SkillSlot& s : VPlayer::Skills)
            if (s.skill != VPlayer::NoSkill) s.level += m.skillLevels;
    }
    VCore::SaveStory[SaveWord::HallQuest] = m.hallWord;
    VUI::InfoBox(std::string("获得了：\n") + m.text, nullptr);
}

}  // namespace

void VBattle::TaskDeals(int person) {
    if (person == VillainCell::kPerson) {
        PayBounty();
        return;
    }
    const ErrandRecord kill = ErrandRecord::Kill();
    if (kill.Active() == 1 && kill.Target() == person) {
        kill.Done() = 1;
        return;
    }
    if (const AltarMaster* m = altar::Find(person)) RewardAltarMaster(*m);
}
