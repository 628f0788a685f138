/*
 * Runs a pop-up that unfolds on its horizontal scale and folds back the same way, with the buttons
 * and the tap outside all ending in one Fold that reports a code through the caller's slot.
 */
#include "ui/OptionPopup.h"

#include "data/SoundManager.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"

namespace optionpopup {

namespace {

const char* const kOpenSound = "audio/pickup.mp3";
constexpr float kFoldSeconds = 0.2f;

void Fold(const Kind& kind, ResultCallback& slot, int code) {
    popup::Close(kind.layer, kind.panel, eng::ScaleTo::create(kFoldSeconds, 0, 1),
                 [&slot, code] { popup::Report(slot, code, popup::Slot::Empties); });
}

}  // namespace

void Open(const Kind& kind, ResultCallback& slot, const ResultCallback& callback, const std::string& text,
          std::initializer_list<Choice> choices) {
    if (!popup::Host()) return;
    SoundManager::Play(kOpenSound);
    // Closing acts on the oldest layer of the name, so a leftover one would be closed in place of
    // the new one.
    popup::RemoveOldest(kind.layer);
    slot = callback;
    // The handlers hold kind and slot by reference, so both must outlive the pop-up.
    eng::Node* layer =
        popup::Open(kind.layout, kind.layer, [&kind, &slot] { Fold(kind, slot, kTappedAway); });
    LayoutNodes::Get<eng::ui::Text>(layer, kind.text).setText(text);
    for (const Choice& choice : choices)
        popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, choice.button),
                         [&kind, &slot, code = choice.code] { Fold(kind, slot, code); });
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kind.panel);
    panel.setScaleX(0);
    panel.runAction(eng::ScaleTo::create(kFoldSeconds, 1, 1));
}

}  // namespace optionpopup
