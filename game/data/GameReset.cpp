/*
 * Puts the program's static state back by calling the reset of one class after another. A class
 * that gains state needs its call here, or its values carry over from one test to the next.
 */
#include "data/GameReset.h"

#include "app/StartPage.h"
#include "battle/VBattle.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/Dancing.h"
#include "story/Shot.h"
#include "story/VEnter.h"
#include "story/VTeach.h"
#include "ui/VUI.h"
#include "world/BackThread.h"
#include "world/MapFactory.h"
#include "world/MapScene.h"
#include "world/VillainCell.h"

// One line per static class that holds state.
void ResetGameState() {
    VPlayer::Reset();
    VCore::Reset();
    // Rewrites only the forged weapon's row and name; the other goods rows are left as they are.
    VGoodsData::Reset();
    VLevel::Reset();
    VNPCData::Reset();
    VBattle::Reset();
    MapFactory::resetMaps();
    VillainCell::Reset();
    V::Reset();
    MapScene::Reset();
    BackThread::Reset();
    VUI::ResetNPCMenu();
    VUI::ResetPlayerScreens();
    VUI::Reset();
    VUI::ResetForms();
    Dancing::Reset();
    Shot::Reset();
    StartPage::Reset();
    VTeach::Reset();
    VEnter::Reset();
}
