// What each special move asks of its user, and what it does.
#include "battle/TrickTable.h"

#include "battle/TrickKit.h"

namespace trick {

namespace {

constexpr int kLeastStrength = 33;  // 流星飞掷 needs strength above 32
constexpr int kPalm = 12;           // 化掌为刀 asks less of the palm skill

// Slots: 0 unarmed, 1 weapon, 3 inner force, 5 letters, 6 spells.
const Row kRows[VTrickData::Count] = {
    {{{3, 25, 120}, {1, 23, 120}}, MeteorThrow},
    {{{3, 25, 90}}, Thunder},
    {{{3, 25, 120}}, RedLotus},
    {{{3, 36, 90}}, IceHeart},
    {{{3, 36, 90}, {1, 38, 90}}, SnowFlakes},
    {{{3, 36, 150}, {0, 39, 90}}, Tumble},
    {{{3, 20, 90}}, ThreeFlowers},
    {{{3, 20, 120}, {1, 17, 120}}, FallingPetals},
    {{{3, 20, 150}, {1, 18, 150}}, WillowWaves},
    {{{3, 45, 150}}, BearForm},
    {{{3, 45, 150}}, TigerRoar},
    {{{6, 52, 37}}, nullptr},
    {{{6, 52, 37}}, nullptr},
    {{{6, 52, 120}, {3, 48, 135}}, nullptr},
    {{{6, 52, 180}}, nullptr},
    {{{6, 50, 52}}, nullptr},
    {{{6, 50, 80}}, nullptr},
    {{{6, 50, 120}, {3, 48, 170}}, nullptr},
    {{{6, 50, 80}}, nullptr},
    {{{6, 51, 45}}, nullptr},
    {{{6, 51, 90}}, nullptr},
    {{{6, 51, 150}}, nullptr},
    {{{6, 51, 180}}, nullptr},
    // Needs chosen by the skill in slot 0 (see CheckNeeds); these are the blade hand's.
    {{{0, 13, 135}, {3, 14, 135}}, PalmBlade},
    {{{1, 11, 105}, {3, 14, 105}, {0, 12, 1}}, EightPalms},
    {{{3, 26, 90}}, SmokeScreen},
    {{{3, 26, 110}}, ShadowClone},
    {{{3, 26, 120}, {1, 29, 90}}, Whirlwind},
    {{{3, 26, 120}, {1, 29, 120}}, WindSlash},
    {{{3, 32, 90}, {0, 31, 90}}, Shake},
    {{{3, 32, 105}, {0, 31, 105}}, Squeeze},
    {{{3, 32, 150}, {0, 31, 150}}, TangledRings},
    {{{3, 32, 180}, {0, 31, 180}}, YinYang},
    {{{3, 32, 120}, {1, 30, 120}}, Entangle},
    {{{3, 32, 120}, {1, 30, 120}}, LinkedRings},
    {{{3, 32, 180}, {1, 30, 180}}, ThreeMoons},
    {{{1, 11, 135}, {3, 14, 105}, {0, 13, 105}}, ArrayPalms},
    {{{3, 45, 180}}, HawkCall},
    {{{3, 45, 150}, {0, 44, kHolds}}, HawkForm},
};

const Need kPalmNeeds[] = {{0, kPalm, 105}, {3, 14, 105}};

// The level of one need, or -1 with its refusal in refusal.
int Test(const Need& n, int side, std::string& refusal) {
    if (n.least == kHolds) {
        if (VBattle::Players[side][W::SkillWord(n.slot)] == n.skill) return 0;
        refusal = "你还未学过鹰爪功";
        return -1;
    }
    const int level = VTrickData::CheckSkillLevel(side, n.slot, n.skill, n.least);
    if (level < 0) refusal = VTrickData::NotEnoughLevel(n.skill);
    return level;
}

std::string CheckList(const Need* needs, int count, int side, int& e) {
    // Unused entries are all 0.
    for (int i = 0; i < count && needs[i].least != 0; ++i) {
        std::string refusal;
        const int level = Test(needs[i], side, refusal);
        if (level < 0) return refusal;
        if (i == 0) e = level;
    }
    return "";
}

}  // namespace

const Row& RowOf(int t) {
    return kRows[t];
}

std::string CheckNeeds(int t, int side, int& e) {
    const bool palm = t == 23 && VBattle::Players[side][W::SkillWord(0)] == kPalm;
    std::string refusal =
        palm ? CheckList(kPalmNeeds, 2, side, e) : CheckList(kRows[t].needs, kMaxNeeds, side, e);
    if (refusal.empty() && t == 0 && VBattle::Players[side][W::Strength] < kLeastStrength)
        refusal = "臂力不够,无法使用绝招";
    return refusal;
}

}  // namespace trick
