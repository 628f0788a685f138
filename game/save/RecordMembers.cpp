// Positions 10..39 of the save record: NowMP stands twice (21 and 23), so a
// reader storing them in order ends with position 23.
#include "save/RecordMembers.h"

#include "data/VPlayer.h"

int* const RecordMembers[RecordPos::MemberCount] = {
    &VPlayer::Sex,       &VPlayer::ExHP,       &VPlayer::Time,      &VPlayer::Group,
    &VPlayer::PullPower, &VPlayer::PullMagic,  &VPlayer::NowHP,     &VPlayer::ValueHP,
    &VPlayer::MaxHP,     &VPlayer::NowFP,      &VPlayer::MaxFP,     &VPlayer::NowMP,
    &VPlayer::MaxMP,     &VPlayer::NowMP,      &VPlayer::Food,      &VPlayer::Water,
    &VPlayer::Exp,       &VPlayer::SkillPoint, &VPlayer::Money,     &VPlayer::pBILI,
    &VPlayer::pMINJIE,   &VPlayer::pWUXING,    &VPlayer::pGENGU,    &VPlayer::pMINGZHONG,
    &VPlayer::pDUOSHAN,  &VPlayer::Appearance, &VPlayer::IsMarried, &VPlayer::Luck,
    &VPlayer::TeacherID, &VPlayer::Roleno,
};
