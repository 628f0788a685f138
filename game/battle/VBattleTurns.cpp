#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;

constexpr int kStun = 4;
constexpr int kStunnedText = 99;

bool lifeAtLeast(int side, int least) {
    return VBattle::Players[side][W::Life] >= least;
}

}  // namespace

void VBattle::PlayerDo() {
    if (CurrentPlayer != Direction) return;
    BUI::scriptSequeceTime = 0;
    ResetRound();
    if (!IsStateActive(Direction, kStun)) return;
    SetAttackScript(1, kStunnedText, 1);
    Flush();
}

void VBattle::RivalDo() {
    // The person's choice of action comes with the special moves.
}

int VBattle::CheckBattleResult() {
    if (ForceEnd == 1) return 0;
    if (IsChal == 1) {
        if (lifeAtLeast(0, Players[0][W::MaxLife] / 2) && lifeAtLeast(1, Players[1][W::MaxLife] / 2))
            return 1;
        // A spar reports while the screen is still shown.
        if (battleCallback) {
            ResultCallback cb = battleCallback;
            battleCallback = nullptr;
            cb(-1);
        }
        return 0;
    }
    return lifeAtLeast(0, 1) && lifeAtLeast(1, 1) ? 1 : 0;
}

void VBattle::DoBattleResult() {
    // Loot, the victory panel, death and the write-back come with the end of battle.
}

void VBattle::UpdateUsedGoods() {
    if (IsBattleNow != 1) return;
    BattlePlayer& p = Players[Direction];
    for (int i = 0; i < VPlayer::BodySlots; ++i) {
        const int word = W::FirstGoods + i;
        if (p[word] == VPlayer::UsedGoods[i]) continue;
        p[word] = VPlayer::UsedGoods[i];
        SetValue(Direction, word, p[word]);
    }
}
