#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostScene.h"
#include "TestKit.h"
#include "data/GameReset.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "world/MapScene.h"

// A fresh engine and the game's program-start state for every test; the
// title-like host layer is the pop-up host.
class SaveTest : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        ResetGameState();
        // The client's overlay and messages are the toolkit's pop-ups.
        openHostScene();
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        ResetGameState();
        tk::EngineTest::TearDown();
    }
    // A fresh engine and game within one test, for a table of cases.
    void restart() {
        TearDown();
        SetUp();
    }
};

// Record text from values, each followed by a comma.
inline std::string recordTextOf(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::int32_t v : values) text += std::to_string(v) + ",";
    return text;
}

// Puts the wrapping sum of positions 1..249 into position 0.
inline void resum(std::vector<std::int32_t>& values) {
    std::uint32_t sum = 0;
    for (int i = 1; i <= 249; ++i) sum += static_cast<std::uint32_t>(values[i]);
    values[0] = static_cast<std::int32_t>(sum);
}

// Every member a save carries, and the worn goods rebuilt from it, in one
// list, so two states compare whole.
inline std::vector<std::int32_t> savedState() {
    using P = VPlayer;
    std::vector<std::int32_t> s = {P::Sex,       P::ExHP,       P::Time,       P::Group,    P::PullPower,
                                   P::PullMagic, P::NowHP,      P::ValueHP,    P::MaxHP,    P::NowFP,
                                   P::MaxFP,     P::NowMP,      P::MaxMP,      P::Food,     P::Water,
                                   P::Exp,       P::SkillPoint, P::Money,      P::pBILI,    P::pMINJIE,
                                   P::pWUXING,   P::pGENGU,     P::pMINGZHONG, P::pDUOSHAN, P::Appearance,
                                   P::IsMarried, P::Luck,       P::TeacherID,  P::Roleno};
    for (int k : P::UsedSkills) s.push_back(k);
    for (const SkillSlot& k : P::Skills) s.insert(s.end(), {k.skill, k.level, k.points, k.spare, k.need});
    for (int w : VCore::SaveStory) s.push_back(w);
    for (const GoodsSlot& g : P::Goods) s.insert(s.end(), {g.goods, g.worn, g.count});
    for (int g : P::UsedGoods) s.push_back(g);
    return s;
}

// A game well past the start: adult, sect member, skills, worn goods, story words.
inline void playSomeGame() {
    using P = VPlayer;
    P::Name = "霜";
    P::Sex = 1;
    P::ExHP = 7;
    P::Time = 5000;
    P::Group = 3;
    P::PullPower = 4;
    P::PullMagic = 2;
    P::NowHP = 150;
    P::ValueHP = 160;
    P::NowFP = 300;
    P::MaxFP = 400;
    P::NowMP = 30;
    P::MaxMP = 40;
    P::Food = 200;
    P::Water = 190;
    P::Exp = 123456;
    P::SkillPoint = 789;
    P::Money = -5;  // debts are not checked
    P::Luck = 11;
    P::pBILI = 41;
    P::pMINJIE = 39;
    P::pWUXING = 38;
    P::pGENGU = 42;
    P::pMINGZHONG = 25;
    P::pDUOSHAN = 26;
    P::Appearance = 9;
    P::IsMarried = 1;
    P::TeacherID = 17;
    P::Roleno = 10132;
    P::UsedSkills[0] = 12;
    P::UsedSkills[3] = 20;
    P::Skills[0] = {0, 30, 5, 0, 900};
    P::Skills[1] = {12, 44, 6, 0, 1200};
    P::Skills[5] = {20, 8, 1, 0, 64};
    P::Goods[0] = {42, 1, 1};
    P::Goods[1] = {17, 1, 1};
    P::Goods[2] = {5, 0, 7};
    VCore::SaveStory[1] = 4;
    VCore::SaveStory[11] = 1;  // looks already rolled
    VCore::SaveStory[13] = 250;
    P::UsedGoods[2] = 42;
    P::UsedGoods[15] = 17;
}
