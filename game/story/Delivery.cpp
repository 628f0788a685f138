/*
 * Keeps a delivery job in RamStory words. GiveStones checks the conditions, hands out the stones
 * and raises the reward; TakeStones takes one back, and onDeliveryDone pays and closes the job.
 * DeliveryJob stays 1 until the payment, which blocks a new hand-out and so keeps the reward
 * unchanged in between.
 */
#include <cstdio>
#include <string>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/Stories.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

// Person 13 hands out stones that person 14 pays for; each delivery pays a
// little more than the one before, for as long as the program runs.
namespace {

constexpr int kStones = 87;
constexpr int kMinExp = 1000, kMaxExp = 20000, kGap = 240;
constexpr int kFirstExp = 40, kFirstPotential = 20;

int& Ram(int word) {
    return VCore::RamStory[word];
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

void RaiseRewards() {
    int& exp = Ram(RamWord::DeliveryExp);
    // The first job pays 40; each later one adds 1 to 10, so the second pays 41 to 50.
    exp = exp < kFirstExp ? kFirstExp : exp + 1 + VBattle::Random(10);
    int& potential = Ram(RamWord::DeliveryPotential);
    // Starts at 20 and grows by 1 to 5 a job.
    potential = potential < kFirstPotential ? kFirstPotential : potential + 1 + VBattle::Random(5);
}

}  // namespace

void Stories::GiveStones() {
    // Experience from 1000 to 20000 is accepted, both ends included.
    if (VPlayer::Exp < kMinExp) return VUI::showDialog(13);
    if (VPlayer::Exp > kMaxExp) return VUI::showDialog(14);
    if (Ram(RamWord::DeliveryJob) == 1) return VUI::showDialog(12);
    // The first job needs no wait; later ones need StoryTimer, zeroed at each hand-out, to reach
    // 240.
    if (Ram(RamWord::Deliveries) > 0 && Ram(RamWord::StoryTimer) < kGap) return VUI::showDialog(16);
    // Tried before the job is recorded, so a failure leaves the delivery count and the rewards as
    // they were.
    if (VPlayer::GetGoods(kStones) == 0) {
        Ram(RamWord::DeliveryJob) = 0;
        return VUI::showDialog(15);
    }
    VUI::showDialog(17);
    Ram(RamWord::DeliveryJob) = 1;
    ++Ram(RamWord::Deliveries);
    RaiseRewards();
    Ram(RamWord::StoryTimer) = 0;
}

void Stories::TakeStones() {
    if (Ram(RamWord::DeliveryJob) == 0) return VUI::showDialog(18);
    const int slot = VPlayer::HavaGoods(kStones, 1);
    if (slot < 0) {
        // The stones are gone, so the job is dropped without pay and a new one can be asked for.
        Ram(RamWord::DeliveryJob) = 0;
        return VUI::showDialog(19);
    }
    VPlayer::GiveGoods(slot, 1);
    VUI::showDialog(20, VTalk::onDeliveryDone);
}

void VTalk::onDeliveryDone(int) {
    const int exp = Ram(RamWord::DeliveryExp), potential = Ram(RamWord::DeliveryPotential);
    VPlayer::Exp += exp;
    VPlayer::SkillPoint += potential;
    Ram(RamWord::DeliveryJob) = 0;
    VUI::ShowDialog(prize + Number(exp) + pExp + Number(potential) + pSkp);
}
