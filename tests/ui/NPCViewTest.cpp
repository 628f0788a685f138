#include <gtest/gtest.h>

#include <string>

#include "PopupTestKit.h"
#include "battle/VBattle.h"
#include "data/VNPCData.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_npcview";
const char* const kPanel = "layer_npcview/Panel_container/Panel_View";
const char* const kInfo = "layer_npcview/Panel_container/Panel_View/Text_npcinfo";
const char* const kTitle = "layer_npcview/Panel_container/Panel_View/Text_title";
const char* const kScript = "layer_npcview/Panel_container/Panel_View/Text_script";
const char* const kEmblem = "layer_npcview/Panel_container/Panel_View/Image_3";

class NPCView : public PopupTest {
  protected:
    void Look(int npc) {
        VUI::CreateNPCLastItem(npc);
        VUI::DoNPCView();
    }
};

// Each portrait worked out from the people tables by hand: the combat level
// is the sum of the skills in use (twice) and their base skills, over 12,
// raised to the next five from 3 or 4; the rank word is level / 5.
TEST_F(NPCView, PortraitAndRatingOfWeakStrongAndMaster) {
    struct Case {
        int npc;
        const char* portrait;
    };
    const Case cases[] = {
        // Age 8 counts as 10. Unarmed: 3 + 3 + 3 + 3 = 12, level 1, rank 0;
        // strength 8 / 20 = 0.
        {11, "小女孩看起来约10多岁\n武艺看起来不堪一击\n出手似乎极轻\n带着:粉红绸衫    \n"},
        // A blade without its skill: blade base 38 + 41 + 37 + 40 = 156, 13
        // raised to 15, rank 3; (16 + blade 25 + force 3) / 20 = 2.
        {32, "民团团丁看起来约20多岁\n武艺看起来初学乍练\n出手似乎不轻\n带着:钢刀 布衣   \n"},
        // A whip with its skill: 2 x 200 + 180, inner 2 x 190 + 170, lightness
        // 2 x 180 + 160, parry by the whip skill 2 x 200, and 160: 2210, 184
        // raised to 185, rank 37; (30 + 70 + 31) / 20 held at 5. The map of
        // his hall is not shown.
        {150, "朱雀坛主看起来约40多岁\n武艺看起来精深奥妙\n出手似乎极重\n带着:梨花鞭 霓虹羽衣  \n"},
        // Unarmed, his letters skill counts nothing: 4 x 150 = 600, level 50,
        // rank 10; (127 + 40) / 20 held at 5.
        {30, "闻石川看起来约40多岁\n武艺看起来平淡无奇\n出手似乎极重\n带着:绸袍    \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npc);
        Look(c.npc);
        EXPECT_EQ(tk::textOf(Layer(kInfo)), c.portrait);
        EXPECT_EQ(tk::textOf(Layer(kTitle)), VNPCData::name[c.npc]);
        EXPECT_EQ(tk::textOf(Layer(kScript)), VNPCData::GetScript(c.npc));
        popup::RemoveOldest(kLayer);
    }
}

TEST_F(NPCView, HiddenGoodsAndGoodsWordsByTheirLowBits) {
    int* goods = VNPCData::NPCGoods[32];
    goods[0] = 87;        // stone: shown
    goods[1] = 86;        // a hall's map: hidden
    goods[2] = 128 + 11;  // a blade marked worn
    goods[3] = 10;        // hidden
    goods[4] = 42;        // past the first four: not read
    Look(32);
    const std::string info = *tk::textOf(Layer(kInfo));
    EXPECT_NE(info.find("带着:石料 钢刀 \n"), std::string::npos) << info;
}

TEST_F(NPCView, GrowsOpenTurnsAndClosesOnATapAnywhere) {
    Look(32);
    EXPECT_EQ(Layer(kLayer)->getLocalZOrder(), 2);
    EXPECT_EQ(Played("audio/popup.mp3"), 0);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0.2f);
    Frames(12);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 1);
    EXPECT_TRUE(Layer(kEmblem)->getNumberOfRunningActions() > 0);
    tk::tap(Layer(kInfo));
    Frames(6);
    EXPECT_NEAR(Layer(kPanel)->getScaleX(), 0.6f, 0.01f);
    Frames(5);
    EXPECT_EQ(LayersNamed(kLayer), 1);
    Frames(1);
    EXPECT_EQ(LayersNamed(kLayer), 0);
}

TEST_F(NPCView, WithoutAHostStillRatesThePerson) {
    MapScene::Instance = nullptr;
    Look(150);
    EXPECT_EQ(VBattle::Players[1][BattlePlayer::Level], 185);
    EXPECT_EQ(VBattle::RivalName, "朱雀坛主");
}

}  // namespace
