/*
 * Hands out the roaming villain's bounty: the giver repeats the running bounty, asks for a pause,
 * or puts a new villain on a map. The bounty words of VCore::RamStory carry the state from one
 * talk to the next. Building a villain raises the series word, so the steps of a new bounty must
 * keep their order.
 */
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"
#include "story/VillainBuild.h"
#include "ui/VUI.h"
#include "world/MapScene.h"
#include "world/VillainCell.h"

namespace {

constexpr int kOverdue = 900;
constexpr int kRest = 300;
// Villains per series: 11 at tier 0, 10 at tier 1.
constexpr int kSeriesLength = 10;

int& ram(int word) {
    return VCore::RamStory[word];
}

// After a full series the tier flips and the count starts again.
void AdvanceSeries() {
    int& tier = ram(RamWord::BountySeriesFlag);
    // The word counts villains already placed. At tier 0 the flip comes at 11 (11 > 10), at tier 1
    // at 10 (10 > 9).
    if (ram(RamWord::BountySeries) > kSeriesLength - tier) {
        tier = tier == 0 ? 1 : 0;
        ram(RamWord::BountySeries) = 0;
    }
}

// The earlier villain's cell is given back before the new one is taken.
void PlaceOnMap() {
    const int area = VBattle::Random(VLevel::BadManRegions);
    ram(RamWord::BountyRegion) = area;
    const int map = VLevel::badmanmap[area][VBattle::Random(VLevel::GetBadManMapLength(area))];
    VillainCell::RestoreAll();
    VillainCell::Place(map);
}

void PlaceNewVillain() {
    errands::PlayHandOutSound();
    AdvanceSeries();
    PlaceOnMap();
    // Build gets the old count and stores it plus one, so the next line reads the raised word: the
    // first villain is Build(0), then SetRewards(1).
    villain::Build(ram(RamWord::BountySeries), ram(RamWord::BountySeriesFlag));
    villain::SetRewards(ram(RamWord::BountySeries));
    // Reads the villain's name and area, so it must follow both placing and building.
    VTalk::saybadmanDialog(VTalk::newbadman);
    ram(RamWord::BountyAge) = 0;
    ram(RamWord::BountyActive) = 1;
    MapScene::NpcDeadFlag[VNPC::Villain] = 0;
}

}  // namespace

void VTalk::saybadmanDialog(const std::string& text) {
    const int area = ram(RamWord::BountyRegion);
    // An area outside the range must not index MapName.
    const std::string& place = area >= 0 && area < VLevel::BadManRegions ? VLevel::MapName[area] : "";
    VUI::ShowDialog(V::replace(V::replace(text, "o", VNPCData::name[VNPC::Villain]), "m", place));
}

void VTalk::Badman() {
    // An active bounty is replaced once its age reaches 900. Without one, age 250 after three
    // villains means a pause, while a series of 0 skips the wait.
    if (ram(RamWord::BountyActive) == 1 && ram(RamWord::BountyAge) < kOverdue) {
        saybadmanDialog(already);
    } else if (ram(RamWord::BountyAge) < kRest && ram(RamWord::BountySeries) > 0) {
        VUI::ShowDialog(pause);
    } else {
        PlaceNewVillain();
    }
}
