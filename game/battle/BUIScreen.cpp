// The battle layer: built once per battle, then redrawn after every change.
#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "data/VPlayer.h"
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/Sprite.h"
#include "eng/skeleton/Armature.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/TakeEveryTouch.h"
#include "world/MapScene.h"

namespace {

using W = BattlePlayer;
using namespace bui;

constexpr float kSlideSeconds = 0.2f;
constexpr float kSpinSeconds = 5;
constexpr float kFigureHeight = 200;
const eng::Vec2 kPlayerAt{330, 430};
const eng::Vec2 kRivalAt{950, 430};

// A maximum of zero or less gives an empty bar instead of a division by zero. The casts keep the
// fraction: 150 of 200 gives 75, where whole-number division would give 0.
float Percent(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) * 100.0f : 0.0f;
}

void SetBar(eng::Node& panel, const char* bar, int value, int max) {
    LayoutNodes::Get<eng::ui::LoadingBar>(&panel, bar).setPercent(Percent(value, max));
}

void ShowName(eng::Node& panel, const char* label, const std::string& name) {
    LayoutNodes::Get<eng::ui::Text>(&panel, label).setText(name);
}

}  // namespace

int BUI::hit = -1;
int BUI::Weapon[2] = {0, 0};

// Looked up by name on each call and never cached, so a closed battle reads as null straight away.
eng::Node* BUI::BattleLayer() {
    return MapScene::Instance ? MapScene::Instance->getChildByName(kBattleLayer) : nullptr;
}

// The layer has to exist before Panel() is used, as that reaches through it without a check. The
// later steps all work on that panel, and a hit left pending by the last action is scheduled at
// the end.
void BUI::DrawBaseScreen(bool keepHp) {
    if (!MapScene::Instance) return;
    if (!BattleLayer()) BuildLayer();
    eng::Node& panel = Panel();
    BuildFigures(panel);
    ShowName(panel, "Text_player", VPlayer::Name);
    ShowName(panel, "Text_rival", VBattle::RivalName);
    DrawBars(panel, keepHp);
    BindButtons(panel);
    ScheduleHit();
}

void BUI::BuildLayer() {
    eng::Node* host = MapScene::Instance;
    eng::Ptr<eng::ui::Widget> layer = eng::ui::loadLayout(kLayout);
    layer->setName(kBattleLayer);
    host->addChild(layer, static_cast<int>(host->getChildrenCount()));
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer.get(), kContainer);
    TakeEveryTouch(panel);
    auto& vs = LayoutNodes::Get<eng::ui::ImageView>(&panel, "Image_vs");
    vs.runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateBy::create(kSpinSeconds, 360, eng::RotationAxis::Vertical),
                              eng::RotateBy::create(kSpinSeconds, -360, eng::RotationAxis::Vertical))));
    // The panel starts 720 units below its place and slides up to it in 0.2 s.
    panel.setPositionY(-720);
    panel.runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
}

// Each figure is made only when its name is not found in the panel, so a redraw leaves a running
// animation or shake undisturbed. ShowHit finds the figures by these same names.
void BUI::BuildFigures(eng::Node& panel) {
    if (!panel.getChildByName(kPlayerSprite)) {
        const std::string figure = std::to_string(VPlayer::Roleno);
        const std::string folder = "npc/" + figure + "/";
        // The data is registered under the role number before the armature is created by that
        // name; role 3 reads from "npc/3/".
        eng::ArmatureDataManager::shared().addArmatureFiles(figure, folder + "skeleton.xml",
                                                            folder + "texture.xml");
        eng::Ptr<eng::Armature> armature = eng::Armature::create(figure);
        armature->setAnchorPoint({0.5f, 0});
        armature->setName(kPlayerSprite);
        // A figure whose files are missing has no box; it keeps scale 1
        // rather than an endless one.
        const float h = armature->skeletonBounds().size.height;
        // Brings figures of different sizes to one height: a box 400 high gives 0.5. The negative
        // x scale below mirrors the figure without changing its size.
        const float scale = h > 0 ? kFigureHeight / h : 1;
        armature->setScale(-scale, scale);
        armature->setPosition(kPlayerAt);
        panel.addChild(armature);
        armature->play("rest");
    }
    if (!panel.getChildByName(kRivalSprite)) {
        // Only the low byte of the picture number picks the file: 261 becomes 5 and loads
        // "tile/5.png".
        eng::Ptr<eng::Sprite> picture =
            eng::Sprite::create("tile/" + std::to_string(VBattle::RivalPic & 0xff) + ".png");
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition(kRivalAt);
        picture->setName(kRivalSprite);
        panel.addChild(picture);
    }
}

// With keepHp the life bars keep their last fill while the force bars still follow the current
// values. The wound cap is drawn against the same maximum as life, so the two bars can be compared
// directly.
void BUI::DrawBars(eng::Node& panel, bool keepHp) {
    const BattlePlayer& me = VBattle::Players[PlayerSide()];
    const BattlePlayer& rival = VBattle::Players[RivalSide()];
    if (!keepHp) {
        SetBar(panel, "LoadingBar_playerhp", me[W::Life], me[W::MaxLife]);
        SetBar(panel, "LoadingBar_vhp", me[W::WoundCap], me[W::MaxLife]);
        SetBar(panel, "LoadingBar_rivalhp", rival[W::Life], rival[W::MaxLife]);
    }
    SetBar(panel, "LoadingBar_playermp", me[W::Force], me[W::MaxForce]);
    SetBar(panel, "LoadingBar_rivalmp", rival[W::Force], rival[W::MaxForce]);
}

// The missing layer is what makes a second call do nothing. The text strip hangs on the map scene
// rather than on the layer, so it needs its own removal. The result is worked out after the screen
// is gone but while IsBattleNow is still set; the flag is cleared last.
void BUI::EndBattle() {
    eng::Node* layer = BattleLayer();
    if (!layer) return;
    layer->unscheduleAllTimers();
    SoundManager::StopAll();
    MapScene::Instance->removeChildByName(kTextStrip);
    layer->removeFromParent();
    VBattle::DoBattleResult();
    VBattle::IsBattleNow = 0;
}
