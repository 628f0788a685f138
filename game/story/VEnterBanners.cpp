// The notices on the map: town and altar banners, the bounty notice and the
// maker's notice.
#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "story/VTalk.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace enter {

// A map listed twice would show its name twice, as the table says.
void TownBanner() {
    for (int i = 0; i < 11; ++i) {
        if (VLevel::Mapids[i] == MapScene::CurrentMapID) VUI::ShowBottomInfo(VLevel::MapName[i]);
    }
}

void BountyNotice() {
    if (VCore::RamStory[RamWord::BountyActive] == 0) {
        VUI::ShowBottomInfo(VTalk::well);
        return;
    }
    VUI::ShowBottomInfo(V::replace(VTalk::cat, "o", VNPCData::name[VNPC::Villain]));
}

void AltarBanner() {
    for (int i = 0; i < 8; ++i) {
        if (VEnter::blackmap[i] == MapScene::CurrentMapID) {
            VUI::ShowBottomInfo(VEnter::blacks[i]);
            return;
        }
    }
}

void MakerNotice() {
    VUI::ShowDialog("墨篱：江湖险恶，莫忘了多多提升自己的实力！\n敬请随时关注：\n" + VEnter::MakerAddress);
}

}  // namespace enter
