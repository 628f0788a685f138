#include "world/BackThread.h"

#include <algorithm>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/Node.h"
#include "world/MapScene.h"

namespace {

constexpr float kTickSeconds = 5.0f;
// Every word the tick advances counts seconds.
constexpr int kTickStep = 5;
constexpr int kVillain = 179;
constexpr int kVillainOverdue = 900;
constexpr int kVillainGrowthEvery = 10;
constexpr int kVillainGrowth = 3;
constexpr int kMaxLevel = 255;
constexpr int kAgeStepAfter = 300;
constexpr int kRegenAfter = 15;
// Persons above this are never revived by the tick (the altar's guardians,
// the villain).
constexpr int kLastRevived = 147;
constexpr int kRevivalsPerTick = 2;

int& ram(int word) {
    return VCore::RamStory[word];
}

// Past 900 s the villain grows every second tick; a level over 255 drops to 0.
void growVillain() {
    ram(RamWord::BountyAge) += kTickStep;
    const int age = ram(RamWord::BountyAge);
    if (age <= kVillainOverdue || VBattle::IsBattleNow || age % kVillainGrowthEvery != 0) return;
    int* row = VNPCData::NPCSkills[kVillain];
    // A count larger than the row holds pairs for is read only as far as the row goes.
    const int pairs = std::clamp(row[0], 0, VNPC::MaxSkillPairs);
    for (int i = 0; i < pairs; ++i) {
        int& level = row[2 + 2 * i];
        level = level + kVillainGrowth > kMaxLevel ? 0 : level + kVillainGrowth;
    }
}

void advanceTimers() {
    ram(RamWord::StoryTimer) += kTickStep;
    ram(RamWord::SaveCounter) += kTickStep;
    ram(RamWord::AgeClock) += kTickStep;
    if (ram(RamWord::AgeClock) > kAgeStepAfter) {
        VPlayer::Time += 1;
        ram(RamWord::AgeClock) = 0;
    }
}

void reviveNext() {
    int& id = BackThread::Reloadid;
    if (MapScene::NpcDeadFlag[id] == 1) {
        MapScene::NpcDeadFlag[id] = 0;
        VNPCData::Reload(id);
    }
    id = id >= kLastRevived ? 0 : id + 1;
}

// Every 20 s outside battles: life up by constitution / 10 while food and
// water last, held under the wound cap, the cap under the maximum.
void regenerate() {
    ram(RamWord::RegenClock) += kTickStep;
    if (ram(RamWord::RegenClock) <= kRegenAfter) return;
    if (VPlayer::Food > 0 && VPlayer::Water > 0) {
        const int gain = VPlayer::GetGENGU() / 10;
        VPlayer::NowHP = std::min(VPlayer::NowHP + gain, VPlayer::ValueHP);
        VPlayer::ValueHP = std::min(VPlayer::ValueHP + gain, VPlayer::MaxHP);
    }
    if (VPlayer::Food > 0) VPlayer::Food -= 1;
    if (VPlayer::Water > 0) VPlayer::Water -= 1;
    ram(RamWord::RegenClock) = 0;
}

}  // namespace

int BackThread::Reloadid = 0;

void BackThread::Tick() {
    growVillain();
    advanceTimers();
    for (int i = 0; i < kRevivalsPerTick; ++i) reviveNext();
    if (VBattle::IsBattleNow) return;
    regenerate();
}

void BackThread::Start(eng::Node& host) {
    host.schedule([](float) { Tick(); }, kTickSeconds, "backthread");
}

void BackThread::Reset() {
    Reloadid = 0;
}
