// The link-battle menu of the map's corner button. Link battles are not
// played: its battle buttons only click.
#include "battle/BUI.h"
#include "battle/BUINodes.h"
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "world/MapScene.h"

namespace {

const char* const kNetLayout = "Net/NetMainLayer.csb";
const char* const kNetLayer = "layer_netmain";

}  // namespace

void BUI::ShowNetMain() {
    eng::Node* host = MapScene::Instance;
    if (!host) return;
    eng::Ptr<eng::ui::Widget> layer = eng::ui::loadLayout(kNetLayout);
    layer->setName(kNetLayer);
    // The child count serves as the z-order, which puts the menu above siblings of lower order:
    // with five children already there it gets 5.
    host->addChild(layer, static_cast<int>(host->getChildrenCount()));
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer.get(), bui::kContainer);
    // The handler looks up the scene and the menu again on release instead of holding pointers, so
    // it does nothing if the scene is gone.
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(&panel, "Button_exit"), [] {
        if (MapScene::Instance) MapScene::Instance->removeChildByName(kNetLayer);
    });
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(&panel, "Button_battle"), nullptr);
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(&panel, "Button_2"), nullptr);
    // One full turn every 5 s, repeated until the node goes away with the menu.
    LayoutNodes::Get<eng::ui::ImageView>(&panel, "Image_4")
        .runAction(eng::RepeatForever::create(eng::RotateBy::create(5, 360)));
}
