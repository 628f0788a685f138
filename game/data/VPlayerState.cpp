/*
 * Defines the storage of the player state, which is static and so exists once for the whole
 * program, and fills it with new-game values. Reset also runs during static initialization, after
 * the definitions above it; initializers in other source files cannot rely on it having run yet.
 */
#include <algorithm>
#include <iterator>

#include "data/VPlayer.h"

std::string VPlayer::Name;
int VPlayer::Sex;
int VPlayer::ExHP;
int VPlayer::Time;
int VPlayer::Group;
int VPlayer::PullPower;
int VPlayer::PullMagic;
int VPlayer::NowHP;
int VPlayer::ValueHP;
int VPlayer::MaxHP;
int VPlayer::NowFP;
int VPlayer::MaxFP;
int VPlayer::NowMP;
int VPlayer::MaxMP;
int VPlayer::Food;
int VPlayer::Water;
int VPlayer::Money;
int VPlayer::Exp;
int VPlayer::SkillPoint;
int VPlayer::Luck;
int VPlayer::pBILI;
int VPlayer::pMINJIE;
int VPlayer::pWUXING;
int VPlayer::pGENGU;
int VPlayer::pMINGZHONG;
int VPlayer::pDUOSHAN;
int VPlayer::Appearance;
int VPlayer::IsMarried;
int VPlayer::TeacherID;
int VPlayer::Roleno;
int VPlayer::UsedSkills[8];
SkillSlot VPlayer::Skills[SkillSlots];
GoodsSlot VPlayer::Goods[GoodsSlots];
int VPlayer::UsedGoods[BodySlots];
ShowListEntry VPlayer::ShowList[32];
SkillPair VPlayer::LearnSkills[20];

// The one list of new-game values, used at program start and by every reset.
void VPlayer::Reset() {
    Name = "风骚员外";
    Sex = 0;
    ExHP = 13;
    // Time holds 256 units per year of age: 14 * 256 = 3584.
    Time = 3584;  // age 14
    Group = 0;
    PullPower = 0;
    PullMagic = 0;
    // PracticeSkill refuses to work unless ValueHP equals MaxHP, so a new player starts with both
    // alike.
    NowHP = ValueHP = MaxHP = 100;
    NowFP = MaxFP = 0;
    NowMP = MaxMP = 0;
    Food = Water = 100;
    Money = 100;
    Exp = 0;
    SkillPoint = 0;
    Luck = 0;
    pBILI = pMINJIE = pWUXING = pGENGU = 20;
    pMINGZHONG = pDUOSHAN = 20;
    Appearance = 0;
    IsMarried = 0;
    TeacherID = 0;
    // Has to be an entry of VLevel::RoleSet, or IsRecordInRange refuses a record that holds it.
    Roleno = 10001;
    // Filling with 0 would not do here, because 0 is a valid skill number.
    std::fill(std::begin(UsedSkills), std::end(UsedSkills), NoSkill);
    std::fill(std::begin(Skills), std::end(Skills), SkillSlot::Empty());
    std::fill(std::begin(Goods), std::end(Goods), GoodsSlot::Empty());
    Goods[0] = {42, 0, 1};  // one cloth garment
    std::fill(std::begin(UsedGoods), std::end(UsedGoods), 0);
    std::fill(std::begin(ShowList), std::end(ShowList), ShowListEntry{255, 0});
    std::fill(std::begin(LearnSkills), std::end(LearnSkills), SkillPair::Empty());
}

namespace {
// Runs after the definitions above, which are in the same file.
[[maybe_unused]] const bool kNewGameAtStart = (VPlayer::Reset(), true);
}  // namespace
