/*
 * Puts the player's shared state back to that of a beginner and carries the four attributes to and
 * from the attribute screen. A caller runs StartNewLife first, sets the attributes itself, then
 * calls PointsFromPlayer before the screen opens and PlayerFromPoints once it reports.
 */
#include "story/NewLife.h"

#include <algorithm>
#include <iterator>

#include "data/VPlayer.h"
#include "ui/VUI.h"

namespace {
constexpr int kAgeFourteen = 3584, kFullLife = 100, kFullFood = 100, kBaseHitDodge = 20;
}

void StartNewLife() {
    VPlayer::ExHP = 0;
    VPlayer::Time = kAgeFourteen;
    VPlayer::Group = 0;
    VPlayer::PullPower = VPlayer::PullMagic = 0;
    VPlayer::MaxHP = VPlayer::ValueHP = VPlayer::NowHP = kFullLife;
    VPlayer::MaxMP = VPlayer::NowMP = VPlayer::MaxFP = VPlayer::NowFP = 0;
    VPlayer::Water = VPlayer::Food = kFullFood;
    VPlayer::Exp = VPlayer::SkillPoint = VPlayer::Money = 0;
    VPlayer::pDUOSHAN = VPlayer::pMINGZHONG = kBaseHitDodge;
    VPlayer::Appearance = VPlayer::IsMarried = VPlayer::Luck = 0;
    VPlayer::TeacherID = 0;
    // Learned and used skills are emptied together, or a used entry would still refer to a
    // forgotten skill.
    std::fill(std::begin(VPlayer::Skills), std::end(VPlayer::Skills), SkillSlot::Empty());
    std::fill(std::begin(VPlayer::UsedSkills), std::end(VPlayer::UsedSkills), VPlayer::NoSkill);
}

void PointsFromPlayer() {
    VUI::points[0] = VPlayer::pBILI;
    VUI::points[1] = VPlayer::pMINJIE;
    VUI::points[2] = VPlayer::pGENGU;
    VUI::points[3] = VPlayer::pWUXING;
}

// The indices must mirror PointsFromPlayer, or an untouched screen would swap attributes.
void PlayerFromPoints() {
    VPlayer::pBILI = VUI::points[0];
    VPlayer::pMINJIE = VUI::points[1];
    VPlayer::pGENGU = VUI::points[2];
    VPlayer::pWUXING = VUI::points[3];
}
