// Special moves made of blows with overrides.
#include "battle/TrickEffects.h"
#include "battle/TrickKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"

namespace trick {

namespace {

constexpr int kBlade = 1, kSword = 6;
constexpr int kBareHands = 0;

// Blows with the given override moves and nothing else; their total damage.
int MoveBlows(std::initializer_list<int> moves) {
    int total = 0;
    for (int m : moves) total += Blow(m, 0, 0, kNone);
    return total;
}

}  // namespace

std::string SnowFlakes(int a, int d, int) {
    Text(45);
    // Level 90, the least the need table asks for, gives 2 blows; level 150 gives 4.
    int blows = (Level(a, 1, 38) - 90) / 30 + 2;
    if (VCore::SaveStory[SaveWord::ExtraBlow] == 1) ++blows;
    int total = 0;
    for (int i = 0; i < blows; ++i) total += Blow(kNone, -1, -1, kNone);
    VBattle::SetHarmScript(kSword, total, d, 38);
    return "";
}

std::string WillowWaves(int, int, int) {
    Text(4);
    Blow(kNone, 0, 0, kBareHands);
    Blow(kNone, 0, 0, kBareHands);
    VBattle::NormalAttack(false);
    return "";
}

std::string EightPalms(int, int, int) {
    Text(2);
    // The override move is drawn from 8 to 13.
    Blow(8 + VBattle::Random(6), 0, 0, kBareHands);
    VBattle::NormalAttack(false);
    return "";
}

std::string Whirlwind(int, int, int) {
    Text(21);
    MoveBlows({87, 88, 89});
    return "";
}

std::string WindSlash(int, int d, int) {
    VBattle::SetAttackScript(3, 0, 1);
    // Blow runs while the arguments are evaluated, so the attack text comes before the blow and
    // the harm text, which needs its damage, after it.
    VBattle::SetHarmScript(kBlade, Blow(kNone, 70, 15, kNone), d, 29);
    return "";
}

std::string YinYang(int a, int d, int) {
    Blow(121, 51, 15, kNone);
    Blow(122, 0, 0, kNone);
    // Inner forces of 400 against 200 give 200 / 20 + 10 = 20 percent, held at 70; a stun lasts 1
    // to 5 actions.
    MaybeStun(ForceChance(a, d, 10, 70), d, 5, 37, 38);
    return "";
}

std::string ThreeMoons(int, int d, int) {
    Text(28);
    // The three blows are summed first, so one harm text covers them all.
    VBattle::SetHarmScript(kBlade, MoveBlows({101, 102, 103}), d, 30);
    return "";
}

std::string ArrayPalms(int, int, int) {
    Text(2);
    // Each pass draws its own move, from 14 to 22.
    for (int i = 0; i < 2; ++i) Blow(14 + VBattle::Random(9), 0, 0, kBareHands);
    VBattle::NormalAttack(false);
    return "";
}

}  // namespace trick
