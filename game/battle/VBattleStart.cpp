/*
 * Opens a battle: seeds the dice from the clock, loads both records, rolls who moves first and
 * starts that side's turn. The first-move roll rests on the chance that Escape also uses, built
 * from agility, combat level and experience. The dice and the records must be ready before
 * firstAttack is called.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"

namespace {

using W = BattlePlayer;

constexpr int kMaxFirstMoveChance = 95;

}  // namespace

VBattle::WallClock VBattle::Clock = VBattle::SystemClock;

VBattle::WallTime VBattle::SystemClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    return {micros / 1000000, micros % 1000000};
}

int VBattle::ClockSeed(const WallTime& t) {
    // Unsigned, so the wrap to 32 bits is defined.
    const auto seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.seconds));
    const auto millis = static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.micros / 1000));
    // Five seconds and 250000 microseconds give 5250.
    return static_cast<std::int32_t>(seconds * 1000u + millis);
}

void VBattle::BeginBattle(const ResultCallback& cb) {
    // Kept until a spar ends; CheckBattleResult then clears it and calls it.
    battleCallback = cb;
    BeginBattle();
}

void VBattle::BeginBattle() {
    SeedDice(ClockSeed(Clock ? Clock() : SystemClock()));
    LoadPlayerDatas();
    ForceEnd = 0;
    CurrentPlayer = firstAttack();
    InitSndMsg();
    IsBattleNow = 1;
    BUI::Weapon[0] = Players[0][W::Weapon];
    BUI::Weapon[1] = Players[1][W::Weapon];
    BUI::hit = -1;
    BUI::DrawBaseScreen(false);
    // A battle that is already decided on loading ends here, before any music or turn.
    if (CheckBattleResult() != 1) {
        BUI::EndBattle();
        return;
    }
    SoundManager::PlayMusic("audio/battle.mp3");
    if (CurrentPlayer == Direction) {
        PlayerDo();
        return;
    }
    // The person's opening texts start at text time 0, as the player's do.
    BUI::scriptSequeceTime = 0;
    ResetRound();
    RivalDo();
    // A stun of the opening action holds on the player's first turn too.
    BUI::SchedulePlayerAuto();
}

int VBattle::ExperienceGap(int side, int other) {
    // Experience counts by its root, so large totals weigh less: 40000 against 10000 gives 20 - 10
    // = 10.
    return sqrt(Players[side][W::Exp] / 100) - sqrt(Players[other][W::Exp] / 100);
}

int VBattle::AgilityChance(int side, int other) {
    const BattlePlayer& a = Players[side];
    const BattlePlayer& b = Players[other];
    // Equal sides get 50. Agility 25 and level 30 against 20 and 25, with a gap of 10, give 70.
    // The sum can pass 100, so callers cap it.
    const int g = a[W::Agility] + a[W::Level] + std::clamp(ExperienceGap(side, other), -50, 50) -
                  b[W::Agility] - b[W::Level] + 50;
    return g <= 0 ? 10 : g;
}

int VBattle::firstAttack() {
    return Probability(std::min(AgilityChance(0, 1), kMaxFirstMoveChance)) ? 0 : 1;
}
