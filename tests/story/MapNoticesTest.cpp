// The notices on the map: town and altar banners, the bounty notice and the
// maker's notice, and event numbers that are none of the map's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapEventKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

namespace {

constexpr int kTownBanner = 0, kBountyNotice = 1, kAltarBanner = 7, kMakersNotice = 12;

struct Banner {
    int map;
    const char* name;
};

class MapNotices : public MapEventTest {
  protected:
    // The banner event shows one strip naming the place on each of its maps,
    // and nothing on a map that has none of them.
    void ExpectBanners(int event, const std::vector<Banner>& banners, int bare) {
        for (const Banner& banner : banners) {
            SCOPED_TRACE(banner.map);
            OpenMap(banner.map);
            VEnter::DealEnterEvent(event);
            EXPECT_EQ(Layers("layer_bottomdialog"), 1);
            EXPECT_EQ(Strip(), banner.name);
        }
        OpenMap(bare);
        VEnter::DealEnterEvent(event);
        EXPECT_TRUE(Quiet());
    }
};

TEST_F(MapNotices, EachTownsBannerNamesTheTown) {
    const std::vector<Banner> towns = {{0, "平安镇"},  {23, "商家堡"}, {44, "玉女峰"}, {59, "五指山"},
                                       {31, "冰火岛"}, {64, "武当山"}, {54, "大雪山"}, {79, "黑森林"},
                                       {73, "灵心观"}, {87, "铸剑谷"}, {89, "桃花源"}};
    // Beside the towns, on map 7, the banner has nothing to say.
    ExpectBanners(kTownBanner, towns, 7);
}

TEST_F(MapNotices, EachAltarsBannerNamesTheAltar) {
    const std::vector<Banner> altars = {{23, "青龙坛"}, {73, "地罡坛"}, {59, "朱雀坛"}, {79, "山岚坛"},
                                        {31, "玄武坛"}, {54, "紫煞坛"}, {64, "天微坛"}, {44, "白虎坛"}};
    ExpectBanners(kAltarBanner, altars, 0);
}

TEST_F(MapNotices, TheBountyNoticeNamesTheWantedVillainOnly) {
    OpenMap(16);
    VEnter::DealEnterEvent(kBountyNotice);
    EXPECT_EQ(Strip(), "本镇治安良好");
    Host()->removeChildByName("layer_bottomdialog");

    VCore::RamStory[RamWord::BountyActive] = 1;
    VNPCData::name[179] = "钱老大";
    VEnter::DealEnterEvent(kBountyNotice);
    EXPECT_EQ(Strip(), "本镇正在缉拿人犯【钱老大】");
}

TEST_F(MapNotices, TheMakersNoticeEndsWithTheAddressSetting) {
    OpenMap(0);
    const std::string head = "墨篱：江湖险恶，莫忘了多多提升自己的实力！\n敬请随时关注：\n";
    VEnter::DealEnterEvent(kMakersNotice);
    EXPECT_EQ(Dialog(), head + VEnter::DefaultMakerAddress);
    EXPECT_EQ(Played("audio/popup.mp3"), 0) << "a plain dialog";
    TapAway();
    VEnter::MakerAddress = "https://maker.test/vorna";
    VEnter::DealEnterEvent(kMakersNotice);
    EXPECT_EQ(Dialog(), head + "https://maker.test/vorna");
}

TEST_F(MapNotices, NumbersBeyondTheEventsDoNothing) {
    OpenMap(0);
    VPlayer::Water = 0;
    for (int event : {-1, 13, 255, 256}) VEnter::DealEnterEvent(event);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(VPlayer::Water, 0);
    // Without the map scene no event runs, not even the well's drink.
    MapScene::Instance = nullptr;
    VEnter::DealEnterEvent(5);
    EXPECT_EQ(VPlayer::Water, 0);
}

}  // namespace
