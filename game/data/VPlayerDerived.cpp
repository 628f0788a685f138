/*
 * Computes values from the player's state without changing it: limits for life, food and water,
 * attributes with their bonuses, training speeds and the scores behind looks and ratings. The
 * skill formulas mostly combine the special skill in use with a fraction of its base skill.
 * GetSkillLevel answers 0 for a number that is no skill, so an unused UsedSkills entry simply adds
 * nothing and needs no check in each formula.
 */
#include <algorithm>

#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
int age() {
    return VPlayer::Time / 256;
}

int level(int skill) {
    return VPlayer::GetSkillLevel(skill);
}

int twoThirds(int skillLevel) {
    // Multiplying first keeps the precision: level 50 gives 100 / 3 = 33.
    return 2 * skillLevel / 3;
}

// Forging-code windows of the four attributes.
constexpr int kStrengthWindow = 1024;
// The four windows start 256 apart and are 256 wide, so a forging code raises at most one
// attribute.
constexpr int kAgilityWindow = 768;
constexpr int kComprehensionWindow = 1536;
constexpr int kConstitutionWindow = 1280;
}  // namespace

int VPlayer::GetSkillLevel(int skill) {
    if (!VSkillData::IsSkill(skill)) return 0;
    for (const SkillSlot& slot : Skills) {
        if (slot.skill == skill) return slot.level;
    }
    return 0;
}

int VPlayer::GetSkillNum() {
    return static_cast<int>(std::count_if(std::begin(Skills), std::end(Skills),
                                          [](const SkillSlot& s) { return s.skill != NoSkill; }));
}

int VPlayer::GetAvrSkillLevel() {
    int sum = 0;
    int used = 0;
    for (const SkillSlot& slot : Skills) {
        if (slot.skill == NoSkill) continue;
        sum += slot.level;
        ++used;
    }
    // With no skill learned there is nothing to divide by, so the average is 0.
    return used == 0 ? 0 : sum / used;
}

int VPlayer::GetMaxSkillLevel() {
    int best = 0;
    bool any = false;
    for (const SkillSlot& slot : Skills) {
        if (slot.skill == NoSkill) continue;
        // The first used slot sets the value outright, so the starting 0 is the answer only for an
        // empty list.
        best = any ? std::max(best, slot.level) : slot.level;
        any = true;
    }
    return best;
}

int VPlayer::GetWeapon() {
    return UsedGoods[WeaponSlot];
}

int VPlayer::GetWeaponClass() {
    return VGoodsData::WeaponClass(GetWeapon());
}

int VPlayer::GetMaxHP() {
    // With MaxFP 200 and Time 5120 the age is 20, which gives 50 + 100 + 20 * 6 = 270.
    return MaxFP / 4 + 100 + 20 * (age() - 14);
}

int VPlayer::GetMaxFood() {
    // Uses the plain strength, so skill levels and a forged weapon don't move the limit. The age
    // part reaches its cap of 50 at age 31, and it is negative below 14.
    return 15 * pBILI + 75 + std::min(50, 3 * (age() - 14));
}

int VPlayer::GetMaxWater() {
    return 15 * pBILI + 60 + std::min(50, 3 * (age() - 14));
}

int VPlayer::GetForgedBonus(int windowStart) {
    if (UsedGoods[WeaponSlot] != VGoodsData::ForgedWeapon) return 0;
    if (VCore::SaveStory[SaveWord::ForgedExists] == 0) return 0;
    // The unsigned cast tests both ends of the window at once. From windowStart 1024, code 1100
    // gives 76 and passes, while 1000 gives -24, which wraps to a huge number and fails.
    const unsigned offset = static_cast<unsigned>(VCore::SaveStory[SaveWord::ForgingCode] - windowStart);
    return offset <= 255 ? VGoodsData::GoodsProperty[VGoodsData::ForgedWeapon][5] : 0;
}

int VPlayer::GetBILI() {
    // Every ten levels of the base skill add one point: strength 20 with level 35 gives 23 before
    // the weapon bonus.
    return pBILI + level(1) / 10 + GetForgedBonus(kStrengthWindow);
}

int VPlayer::GetMINJIE() {
    return pMINJIE + level(7) / 10 + GetForgedBonus(kAgilityWindow);
}

int VPlayer::GetWUXING() {
    return pWUXING + level(9) / 10 + GetForgedBonus(kComprehensionWindow);
}

int VPlayer::GetGENGU() {
    return pGENGU + level(0) / 10 + GetForgedBonus(kConstitutionWindow);
}

int VPlayer::GetLearnSpeed() {
    return std::clamp(GetWUXING() / 2, 1, 60);
}

int VPlayer::GetSitSpeed() {
    // Levels 60 in use and 40 base with constitution 25 give 80 / 10 + 25 / 5 = 13. The lower
    // bound keeps the speed from reaching 0.
    return std::clamp((level(UsedSkills[3]) + level(0) / 2) / 10 + GetGENGU() / 5, 1, 60);
}

int VPlayer::GetMingSiSpeed() {
    return std::clamp((level(UsedSkills[6]) + level(4) / 2) / 10 + GetWUXING() / 5, 1, 60);
}

int VPlayer::GetPracticeBaseSkill(int skill) {
    if (!VSkillData::IsSkill(skill)) return NoSkill;
    // Must come before the switch, since the lightness skill in use is paced by base skill 7
    // whatever its SkillWeapon entry says.
    if (skill == UsedSkills[VSkillData::KindLightness]) return 7;
    switch (VSkillData::SkillWeapon[skill]) {
        case 0:
            return 1;
        case 1:
            return 3;
        case 6:
            return 2;
        case 7:
            return 5;
        case 9:
            return 6;
        default:
            return NoSkill;
    }
}

int VPlayer::GetLianGongSpeed(int slot) {
    // A bad slot becomes NoSkill, which has no base skill, so only the inner-force part counts and
    // the result is still at least 1.
    const int skill = IsSkillSlot(slot) ? Skills[slot].skill : NoSkill;
    const int inner = level(UsedSkills[3]);
    const int base = level(GetPracticeBaseSkill(skill));
    return std::clamp((inner + level(0) / 2) / 5 + base / 5, 1, 60);
}

int VPlayer::GetMaxPullPower() {
    if (level(0) == 0) return 0;
    return (level(UsedSkills[3]) + level(0) / 2) / 2;
}

int VPlayer::GetMaxPullMagic() {
    if (level(4) == 0) return 0;
    return (level(UsedSkills[6]) + level(4) / 2) / 2;
}

int VPlayer::GetQingGongLevel() {
    return level(UsedSkills[2]) + level(7) / 2;
}

int VPlayer::GetAppearance() {
    return std::min(12, level(10) / 15 + Appearance + level(26) / 15);
}

int VPlayer::GetLooks() {
    // Time 4096 is age 16; younger players get -1 instead of a looks number, so callers must test
    // for it before indexing.
    if (Time < 4096) return -1;
    return std::min(13, Appearance);
}

int VPlayer::GetPerformance() {
    const int weapon = GetWeapon();
    const int attack = weapon != 0 && VGoodsData::IsGoods(weapon) ? VGoodsData::GoodsProperty[weapon][2] : 0;
    // Also held at 0: the result indexes the strength words.
    return std::clamp((GetBILI() + attack + PullPower) / 20, 0, 5);
}

int VPlayer::GetGroup() {
    return Group >= 0 && Group <= 8 ? Group : 0;
}

// Adds up attack, inner force, lightness and parry, with two thirds of each skill in use and one
// third of its base. With all levels at 90 and fitting skills each part gives 60 + 30 = 90, the
// sum is 360 and the result 90.
int VPlayer::GetGeneralComment() {
    int c = 0;
    const int weapon = GetWeapon();
    if (weapon != 0) {
        const int weaponClass = GetWeaponClass();
        const int skill = UsedSkills[1];
        // A skill that doesn't fit the wielded weapon adds nothing, and neither does its base. The
        // range test on the class guards the index into WeaponBaseSkill.
        if (VSkillData::IsSkill(skill) && VSkillData::SkillWeapon[skill] == weaponClass && weaponClass >= 0 &&
            weaponClass < 17) {
            c += twoThirds(level(skill)) + level(VSkillData::WeaponBaseSkill[weaponClass]) / 3;
        }
    } else {
        c += twoThirds(level(UsedSkills[0])) + level(1) / 3;
    }
    c += twoThirds(level(UsedSkills[3])) + level(0) / 3;
    c += twoThirds(level(UsedSkills[2])) + level(7) / 3;
    const int parry = UsedSkills[4];
    if (VSkillData::IsSkill(parry)) {
        const int kind = VSkillData::SkillSort[parry];
        // The parry skill counts only if its kind suits the hand, armed or empty; base skill 8
        // below counts either way.
        if ((weapon != 0 && kind == VSkillData::KindWeapon) ||
            (weapon == 0 && kind == VSkillData::KindUnarmed)) {
            c += twoThirds(level(parry));
        }
    }
    c += level(8) / 3;
    return std::clamp(c / 4, 0, 255);
}

std::string VPlayer::GetMarryState() {
    if (IsMarried != 0) return "您已结婚，使用此功能需连接网络。";
    return Sex == 1 ? "你还待字闺中" : "你还是光棍一条";
}
