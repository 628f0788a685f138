// The attribute screen of a new or reborn character: the four attributes
// are moved between each other and the points left with sliders, and the
// screen closes once every point is given.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"
#include "world/Figure.h"

int VUI::points[4] = {0, 0, 0, 0};
int VUI::leftPoint = 0;

namespace {

const char* const kLayout = "DesignPoint/DesignPointLayer.csb";
const char* const kLayer = "layer_designpoint";
const char* const kTitle = "Panel_container/Text_title";
const char* const kConfirm = "Panel_container/Button_confirm";
const char* const kButtons[4] = {"Panel_container/Button_1", "Panel_container/Button_2",
                                 "Panel_container/Button_3", "Panel_container/Button_4"};
const char* const kNames[4] = {"臂力", "敏捷", "根骨", "悟性"};
constexpr int kRebirthWord = 10;
constexpr int kFloor = 10;
const eng::Vec2 kFigureAt{226, 362};
constexpr float kFigureScale = 2;

std::string Format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void ShowPoints() {
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    LayoutNodes::Get<eng::ui::Text>(layer, kTitle).setText(Format("剩余点数:%d", VUI::leftPoint));
    for (int k = 0; k < 4; ++k)
        LayoutNodes::Get<eng::ui::Button>(layer, kButtons[k])
            .setTitleText(std::string(kNames[k]) + Format(":%d", VUI::points[k]));
}

// The highest value attribute k may take: all of its points and the points
// left, up to the cap that grows with every rebirth. Points left below 0
// (as a caller may give) open the whole range.
int Ceiling(int k) {
    const int cap = (VCore::SaveStory[kRebirthWord] + 15) * 2;
    const int all = VUI::points[k] + VUI::leftPoint;
    return VUI::leftPoint < 0 || all >= cap ? cap : all;
}

// The slider's range rule widens a range of one value, and an attribute
// must never be driven under its floor (a comprehension of 0 divides by
// zero in lessons) nor over what the points allow; an attribute that
// started under 10 may stay where it was.
void Choose(int k) {
    const int max = Ceiling(k);
    const int low = std::min(kFloor, VUI::points[k]);
    const int high = std::max(low, max);
    VUI::ShowSlider(kNames[k], VUI::points[k], max, kFloor, [k, low, high](int v) {
        v = std::clamp(v, low, high);
        VUI::leftPoint += VUI::points[k] - v;
        VUI::points[k] = v;
        ShowPoints();
    });
}

}  // namespace

void VUI::DesignPoint(const ResultCallback& cb) {
    if (!popup::Host()) return;
    designPointCallback = cb;
    // Only confirming with every point given closes the screen.
    eng::Node* layer = popup::Open(kLayout, kLayer, nullptr);
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kConfirm), onDesignPointConfirm);
    ShowPoints();
    eng::Ptr<eng::Node> look = figure::Look(VPlayer::Roleno, -kFigureScale, kFigureScale);
    look->setPosition(kFigureAt);
    LayoutNodes::Get<eng::ui::Panel>(layer, popup::kContainer).addChild(look);
    for (int k = 0; k < 4; ++k)
        popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kButtons[k]), [k] { Choose(k); });
}

void VUI::onDesignPointConfirm() {
    if (leftPoint != 0) return;
    // Held until the released button's handler has returned.
    const eng::Ptr<eng::Node> layer(popup::Oldest(kLayer));
    if (!layer) return;
    layer->removeFromParent();
    popup::Report(designPointCallback, 0, popup::Slot::Empties);
}
