/*
 * Trades one gallbladder for the extra blow when the player is in group 6 and has both sword
 * skills high enough.
 */
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/Stories.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {
constexpr int kGallbladder = 88, kSnowMountains = 6;
constexpr int kSnowSword = 38, kSnowSwordLevel = 150, kBaseSword = 2, kBaseSwordLevel = 61;
constexpr int kSecret = 21;
}  // namespace

// The secret of the extra blow, paid with one snake gallbladder each time.
void Stories::Gallbladder() {
    const int slot = VPlayer::HavaGoods(kGallbladder, 1);
    // Levels of exactly 150 and 61 pass. Any failed condition ends in common talk before the goods
    // are taken.
    if (slot < 0 || VPlayer::Group != kSnowMountains ||
        VPlayer::GetSkillLevel(kSnowSword) < kSnowSwordLevel ||
        VPlayer::GetSkillLevel(kBaseSword) < kBaseSwordLevel)
        return VTalk::CommonTalk();
    VUI::showDialog(kSecret);
    VPlayer::GiveGoods(slot, 1);
    VCore::SaveStory[SaveWord::ExtraBlow] = 1;
}
