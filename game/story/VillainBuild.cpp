/*
 * Rewrites one person slot into a villain measured against the player's current values and the
 * villain's place in the series. Build fills the property row in two passes around the raising of
 * the bounty count: the first uses the number of villains before him, the second includes him.
 * SetRewards belongs after Build, with the raised count.
 */
#include "story/VillainBuild.h"

#include <algorithm>
#include <cstdint>

#include "battle/BattlePlayer.h"
#include "battle/VBattle.h"
#include "data/ClampToInt.h"
#include "data/NPCPropertyRow.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"

namespace villain {

namespace {

using Row = NPCPropertyRow;
constexpr int kSlot = VNPC::Villain;
constexpr int kCloth = 42;  // 布衣
constexpr int kVillainTalk = 77;
constexpr int kHighCombatLevel = 20;
constexpr int kMaxLevel = 250;

using Wide = std::int64_t;

void BuildName() {
    const std::string& first = VTalk::FirstName[VBattle::Random(8)];
    VNPCData::name[kSlot] = first + VTalk::LastName[VBattle::Random(8)];
}

void BuildGoods(int i) {
    int* goods = VNPCData::NPCGoods[kSlot];
    std::fill(goods, goods + VNPC::GoodsPerPerson, 0);
    goods[0] = kCloth;
    goods[1] = VLevel::badmanwp[i];
}

// The player's own attributes and force, raised along the series.
void BuildRowBeforeCount(int t, int c, int s) {
    Row& row = VNPCData::NPCMapProperty[kSlot];
    // The template goes in first; fields that neither pass sets keep its values.
    row = VNPC::NPCProperties[t];
    VBattle::LoadPlayerForBattle();
    // With c = 3 this is 3 in tier 0 and 6 in tier 1, so strength 30 becomes 25 + 6 = 31.
    const int up = s * c + c;
    row[Row::Strength] = VPlayer::GetBILI() - 5 + up;
    // Agility grows about half as fast, and each half is rounded down by itself: c = 3, s = 1 adds
    // 1 + 1 = 2.
    row[Row::Agility] = VPlayer::GetMINJIE() - 5 + (s * c) / 2 + c / 2;
    row[Row::Comprehension] = VPlayer::GetWUXING() - 5 + up;
    row[Row::Constitution] = VPlayer::GetGENGU() - 5 + up;
    row[Row::Hit] = VBattle::GetBaseMingZhong(0);
    row[Row::Dodge] = VBattle::GetBaseDuoShan(0);
    // The product is formed in 64 bits and clamped afterwards, so a large MaxFP cannot overflow
    // it. MaxFP 1000 with c = 3 gives 500 + 600 = 1100.
    const int force = ClampToInt(VPlayer::MaxFP / 2 + Wide{c} * VPlayer::MaxFP / 5);
    row[Row::Force] = row[Row::MaxForce] = force;
    row[Row::Money] = VBattle::Random(300 * c + 200 * s * c) + 90;
}

// cc is the count of villains including this one.
void BuildRowAfterCount(int cc, int s) {
    Row& row = VNPCData::NPCMapProperty[kSlot];
    // The division comes first and drops the remainder: Exp 12345 with cc = 4 gives 4 * 1234 + 100
    // = 5036.
    row[Row::Exp] = ClampToInt(Wide{cc} * (VPlayer::Exp / 10) + 100);
    row[Row::PullPower] = VPlayer::MaxFP > 0 ? (s + 1) * cc : 0;
    row[Row::Sect] = 0;
    row[Row::Talk] = kVillainTalk;
    // The second villain (cc = 2) has about the player's own MaxHP, the fourth one and a half
    // times it.
    const int life = ClampToInt(VPlayer::MaxHP / 2 + Wide{cc} * VPlayer::MaxHP / 4);
    row[Row::MaxLife] = row[Row::WoundCap] = row[Row::Life] = life;
}

int SkillLevel(int cc, int s) {
    int level = VPlayer::GetMaxSkillLevel();
    // The level must be computed before the next line reads it.
    VBattle::CalPlayerLevel(0);
    if (VBattle::Players[0][BattlePlayer::Level] > kHighCombatLevel) level -= 10;
    // A best skill of 100 lowered to 90, with cc = 8 and s = 1, gives 4 + 90 + 21 = 115, then 110
    // after the cut for cc above 7.
    level = (s * cc) / 2 + level + 3 * (cc - 1);
    if (cc > 7) level -= 5;
    return std::clamp(level, 0, kMaxLevel);
}

// The template's skills, every one at the same level.
void BuildSkills(int t, int level) {
    int* skills = VNPCData::NPCSkills[kSlot];
    const int* from = VNPC::NPCSkills[t];
    // Clears the earlier villain's pairs, which a template with fewer skills would leave behind.
    std::fill(skills, skills + VNPC::SkillWords, 0);
    const int n = std::clamp(from[0], 0, VNPC::MaxSkillPairs);
    skills[0] = from[0];
    for (int k = 0; k < n; ++k) {
        // Word 0 holds the count, then each pair takes an id and a level: two skills fill words 1
        // to 4.
        skills[1 + 2 * k] = from[1 + 2 * k];
        skills[2 + 2 * k] = level;
    }
}

}  // namespace

void Build(int c, int s) {
    BuildName();
    // One draw indexes both the template and the weapon list, so the two stay matched.
    const int i = VBattle::Random(VLevel::BadManSlots);
    const int t = VLevel::badman[i];
    BuildGoods(i);
    BuildRowBeforeCount(t, c, s);
    const int cc = c + 1;
    VCore::RamStory[RamWord::BountySeries] = cc;
    BuildRowAfterCount(cc, s);
    BuildSkills(t, SkillLevel(cc, s));
}

void SetRewards(int placed) {
    // Comprehension 20, looks 25 and placed = 3 give 20 + 50 + 150 = 220: experience is
    // Random(440) + 120, potential Random(220) + 60.
    const int base = VPlayer::GetWUXING() + 2 * VPlayer::GetAppearance() + 50 * placed;
    VCore::RamStory[RamWord::BountyExp] = VBattle::Random(base * 2) + 40 * placed;
    VCore::RamStory[RamWord::BountyPotential] = VBattle::Random(base) + 20 * placed;
}

}  // namespace villain
