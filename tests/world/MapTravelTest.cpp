// Travel by lightness skill: a release on the figure offers the towns on
// the maps travel starts from, and a pick flies the player for 200 force.
#include "MapExitKit.h"
#include "data/VPlayer.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/ui/ListView.h"
#include "ui/VUI.h"

namespace {

// The lookups go through full node paths, so a renamed or moved node makes them return null, just
// as a list that never opened would.
const char* const kList = "layer_itemlist/Panel_container/Panel_itemlist/ListView_item";
const char* const kPanel = "layer_itemlist/Panel_container/Panel_itemlist";
const char* const kDialog = "layer_dialog";
const char* const kNoForce = "你的内力不足，无法施展轻功。";

// Base lightness at 2 x level counts half: GetQingGongLevel() = level.
void setLightness(int level) {
    // The whole first skill slot is replaced, so nothing set there earlier adds to the level.
    // Level 30 stores 60, which is read back as 30.
    VPlayer::Skills[0] = {7, 2 * level, 0, 0, 0};
}

class MapTravelTest : public MapExitTest {
  protected:
    // Taps at the player's own x, so it hits the figure wherever the scene was opened. The wait
    // must come before any look at the list.
    void releaseOnFigure(MapScene* scene) {
        tk::tapAt({static_cast<float>(scene->playerX()), 150});
        tk::advance(0.25);  // the list unfolds
    }
    // Looks the list up afresh on each call instead of keeping a pointer. The tests read null as
    // "no list is open".
    eng::Node* list() { return tk::find(MapScene::Instance, kList); }
    // The count covers everything recorded so far, so a caller compares two readings.
    int popupSounds() const {
        return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, "audio/popup.mp3");
    }
    // Picks a row and waits for the list to report it.
    void pick(int row) {
        // The cast is unchecked, but null stays null and the assertion catches it. A failed
        // assertion leaves only this helper and the calling test runs on.
        auto* view = static_cast<eng::ui::ListView*>(list());
        ASSERT_NE(view, nullptr);
        tk::tap(view->getItem(row));
        // About 0.27 seconds: long enough for the pick to be paid, yet short enough that the old
        // scene is still current when the test looks.
        tk::advance(0.05 + 0.2 + 1.0 / 60);
    }
};

}  // namespace

TEST_F(MapTravelTest, TheListOpensOnlyWithTheSkillOnATravelMapAndEnoughForce) {
    enum Shows { Nothing, List, NoForce };
    const struct {
        const char* what;
        int map, lightness, force;
        Shows shows;
    } cases[] = {
        {"town, level 30, force 200", 0, 30, 200, List},
        {"wilds on the list of maps", 18, 30, 500, List},
        {"level 29", 0, 29, 500, Nothing},
        {"a room", 1, 30, 500, Nothing},
        {"wilds not on the list", 9, 30, 500, Nothing},
        {"force 199", 0, 30, 199, NoForce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share static player data, so each one starts from a reset and then sets its
        // own skill and force.
        ResetGameState();
        setLightness(c.lightness);
        ASSERT_EQ(VPlayer::GetQingGongLevel(), c.lightness);
        VPlayer::NowFP = c.force;
        MapScene* scene = open(c.map);
        // Read after the map is opened and before the tap, so that only the tap's own sound is
        // counted.
        const int sounds = popupSounds();
        // He is set walking first, so that the release is seen to stop him in every case, even
        // where no list or dialog appears.
        scene->startWalking(MapScene::kFacingRight);
        releaseOnFigure(scene);
        EXPECT_FALSE(scene->isWalking());
        EXPECT_EQ(list() != nullptr, c.shows == List);
        EXPECT_EQ(popupSounds() - sounds, c.shows == List ? 1 : 0);
        eng::Node* dialog = scene->getChildByName(kDialog);
        EXPECT_EQ(dialog != nullptr, c.shows == NoForce);
        if (dialog) {
            EXPECT_EQ(tk::textOf(tk::find(dialog, "Panel_container/Panel_dialog/Text_dialog")), kNoForce);
        }
        // Neither opening the list nor being refused takes force; the price falls due only at a
        // pick.
        EXPECT_EQ(VPlayer::NowFP, c.force);
    }
}

TEST_F(MapTravelTest, TheListNamesTheNineTownsAtItsPlaceAndSize) {
    setLightness(30);
    VPlayer::NowFP = 200;
    releaseOnFigure(open(0));
    auto* view = static_cast<eng::ui::ListView*>(list());
    ASSERT_NE(view, nullptr);
    const char* const towns[] = {"平安镇", "商家堡", "玉女峰", "五指山", "冰火岛",
                                 "武当山", "大雪山", "黑森林", "灵心观"};
    // Asserted rather than expected, because the loop below indexes nine items.
    ASSERT_EQ(view->getItems().size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tk::textOf(view->getItem(i)->getChildByName("text")), towns[i]);
    eng::Node* panel = tk::find(MapScene::Instance, kPanel);
    EXPECT_EQ(panel->getPosition(), (eng::Vec2{320, 400}));
    EXPECT_EQ(panel->getContentSize(), (eng::Size{320, 340}));
}

TEST_F(MapTravelTest, APickCostsTwoHundredAndFliesToTheTownsNearEnd) {
    const struct {
        const char* what;
        int from, row, town;
    } cases[] = {
        {"from the wilds to 五指山", 18, 3, 59},
        {"the town he stands in", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        setLightness(30);
        VPlayer::NowFP = 450;
        // Two frames take 8 slots, four each. After the flight one frame is left, so the earlier
        // road is dropped and only the departure is kept.
        MapScene::inStackPos = 8;  // two frames of an earlier road
        MapScene* scene = open(c.from, 700, 1, 40);
        releaseOnFigure(scene);
        pick(c.row);
        EXPECT_EQ(VPlayer::NowFP, 250) << "paid when picked";
        // The price is taken while the old scene still runs: 450 less 200 leaves 250 before the
        // town appears.
        EXPECT_EQ(MapScene::Current(), scene);
        tk::advance(0.1);
        MapScene* town = MapScene::Current();
        ASSERT_NE(town, scene);
        expectStands(town, c.town, 0, 100, MapScene::kFacingRight);
        ASSERT_EQ(MapHistory::frames(), 1);
        // The frame holds the place he left, the 700 and 40 given to open(), so the way back leads
        // there.
        const MapHistoryFrame left = MapHistory::newest();
        EXPECT_EQ(left.map, c.from);
        EXPECT_EQ(left.scroll, 40);
        EXPECT_EQ(left.x, 700);
        tk::advance(0.7);
    }
}

TEST_F(MapTravelTest, TappingTheListAwayCostsNothing) {
    setLightness(30);
    VPlayer::NowFP = 300;
    MapScene* scene = open(0);
    releaseOnFigure(scene);
    // The panel is 320 wide and placed at x 320, so x 1200 lies well outside it.
    tk::tapAt({1200, 650});
    tk::advance(0.5);
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(VPlayer::NowFP, 300);
    EXPECT_EQ(MapScene::Current(), scene);
}
