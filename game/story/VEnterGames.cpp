// The training games' offer and the practice points their scores are worth.
#include <string>

#include "data/VDialog.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"
#include "story/Dancing.h"
#include "story/Shot.h"
#include "story/Stories.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"

namespace {
constexpr int kDanceSkill = 7, kBallSkill = 8;
constexpr int kDanceButton = 3, kBallButton = 4;
// Past this level a game teaches nothing more.
constexpr int kLastTaughtLevel = 60;

// Level 60 still earns the full score and level 61 earns 0; PrizePoint is called either way, so
// its box can still appear.
int PointsFor(int skill, int score) {
    return VPlayer::GetSkillLevel(skill) > kLastTaughtLevel ? 0 : score;
}
}  // namespace

void enter::GameOffer() {
    Stories::Ask(110, [] { VUI::InfoBox(VDialog::GetDialog(111) + "\n", &VEnter::onGameChosen); });
}

void VEnter::onGameChosen(int result) {
    // A game opens only for a player who already has its skill; otherwise the choice ends without
    // a message.
    if (result == kDanceButton && VPlayer::GetSkillLevel(kDanceSkill) > 0) {
        // The callback has to be in place before the game opens, since leaving the game reports
        // through it.
        Dancing::gameCallBack = &VEnter::DancingPrize;
        Dancing::Enter();
    } else if (result == kBallButton && VPlayer::GetSkillLevel(kBallSkill) > 0) {
        Shot::gameCallBack = &VEnter::ShotPrize;
        Shot::Enter();
    }
}

void VEnter::DancingPrize(int) {
    PrizePoint(kDanceSkill, PointsFor(kDanceSkill, Dancing::score));
}

// The reported value is ignored. The score is static and outlives the closed layer until the next
// Enter clears it, so it must be read here.
void VEnter::ShotPrize(int) {
    PrizePoint(kBallSkill, PointsFor(kBallSkill, Shot::score));
}

void VEnter::PrizePoint(int skill, int points) {
    if (!VSkillData::IsSkill(skill)) return;
    const int slot = VPlayer::GetSkillPos(skill);
    if (slot < 0) return;
    SkillSlot& s = VPlayer::Skills[slot];
    // A need below 1 would let the loop below grant a level for no practice, so it is worked out
    // first.
    if (s.need < 1) VPlayer::UpdateSkillPoint(slot);
    int levels = 0;
    s.points += points;
    // Every level reached sets a new need and starts the count again from
    // what was left over.
    while (s.points >= s.need) {
        // Taken before UpdateSkillPoint replaces the need. With 90 points, a need of 100 and 30
        // more earned, the count is 120, the carry 20, and the new level starts at 20; a large
        // score can pass several levels this way.
        const int carry = s.points - s.need;
        ++s.level;
        VPlayer::UpdateSkillPoint(slot);
        ++levels;
        s.points += carry;
    }
    const std::string& name = VSkillData::SkillName[skill];
    VUI::InfoBox("你的" + name + "\n" + "进步了:" + std::to_string(levels) + "级！\n" + name + "," +
                     "等级:" + std::to_string(s.level) + "," + "点数:" + std::to_string(s.points),
                 nullptr);
}
