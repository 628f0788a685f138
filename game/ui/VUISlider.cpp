// The slider: the player picks a whole number in a range (force and magic
// added to blows, attribute points) and confirms it.
#include <algorithm>
#include <string>

#include "data/SoundManager.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/LayoutLookup.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

const char* const kLayout = "SliderOption/SliderLayer.csb";
const char* const kLayer = "layer_slider";
const char* const kPanel = "Panel_container/Panel_spine";
const char* const kTitle = "Panel_container/Panel_spine/Text_title";
const char* const kValue = "Panel_container/Panel_spine/Text_value";
const char* const kConfirm = "Panel_container/Panel_spine/Button_confirm";
// The control is built here, not in the layout.
const char* const kControl = "Panel_container/Panel_spine/slide";
const char* const kTrack = "SliderOption/sliderTrack2.png";
const char* const kThumb = "SliderOption/sliderThumb.png";
constexpr int kControlTag = 20;
constexpr int kControlZ = 3;
constexpr float kUnfoldSeconds = 0.2f;

// The caller's range. The control widens a range of one value (its minimum
// drops to maximum - 1), which would let a force of -1 or an attribute under
// its floor through; every value read from it is held inside this range
// instead. A maximum under the minimum holds the minimum.
struct Range {
    int low = 0;
    int high = 0;
    int Hold(float value) const { return std::clamp(static_cast<int>(value), low, high); }
};
Range range;

eng::ui::Slider* Control(eng::Node* layer) {
    return &eng::ui::find<eng::ui::Slider>(layer, kControl);
}

eng::ActionPtr Fold() {
    return eng::ScaleTo::create(kUnfoldSeconds, 0, 1);
}

void Confirm() {
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    // Held past the layer's removal: the report reads its value then.
    eng::Ptr<eng::ui::Slider> control(Control(layer));
    popup::Close(kLayer, kPanel, Fold(),
                 [control] { popup::Report(VUI::sliderCallback, range.Hold(control->value())); });
}

void TapAway() {
    popup::Close(kLayer, kPanel, Fold(), nullptr);
}

void BuildControl(eng::ui::Panel& panel, int value, int max, int min) {
    eng::Ptr<eng::ui::Slider> control = eng::ui::Slider::create(kTrack, kThumb);
    control->setName("slide");
    control->setTag(kControlTag);
    control->setContentSize({360, 19});
    control->setAnchorPoint({0.5f, 0.5f});
    control->setPosition(640, 100);
    panel.addChild(control, kControlZ);
    control->setMinimum(static_cast<float>(min));
    control->setMaximum(static_cast<float>(max));
    control->setValue(static_cast<float>(value));
    control->addEventListener(&MapScene::slideCallback);
}

}  // namespace

void VUI::ShowSlider(const std::string& title, int value, int max, int min, const ResultCallback& callback) {
    if (!popup::Host()) return;
    SoundManager::Play(popup::kOpenSound);
    popup::RemoveOldest(kLayer);
    sliderCallback = callback;
    range = {min, std::max(min, max)};
    eng::Node* layer = popup::Open(kLayout, kLayer, TapAway);
    LayoutNodes::Get<eng::ui::Text>(layer, kTitle).setText(title);
    // The value as asked, even when the control holds it inside the range.
    LayoutNodes::Get<eng::ui::Text>(layer, kValue).setText(std::to_string(value));
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    BuildControl(panel, value, max, min);
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kConfirm), Confirm);
    panel.setScaleX(0);
    panel.runAction(eng::ScaleTo::create(kUnfoldSeconds, 1, 1));
}

void VUI::slideCallback(eng::ui::Slider* /*sender*/, eng::ui::SliderEventType /*type*/) {
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    eng::ui::Slider* control = Control(layer);
    const float value = control->value();
    const int shown = range.Hold(value);
    // Outside the caller's range the thumb goes back to the nearest value in it.
    if (value < static_cast<float>(range.low) || value > static_cast<float>(range.high))
        control->setValue(static_cast<float>(shown));
    LayoutNodes::Get<eng::ui::Text>(layer, kValue).setText(std::to_string(shown));
}
