// The inverse page: a full page of text with four direction buttons, used
// for the death pages and the choices of map events.
#include "data/VDialog.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "InverseDialog/InverseDialogLayer.csb";
const char* const kLayer = "layer_inversedialog";
const char* const kText = "Panel_container/Text_dialog";

struct Choice {
    const char* button;
    int code;
};
const Choice kChoices[] = {
    {"Panel_container/Button_up", 1},
    {"Panel_container/Button_down", 2},
    {"Panel_container/Button_left", 3},
    {"Panel_container/Button_right", 4},
};

void Choose(int code) {
    popup::CloseNextStep(kLayer, [code] { popup::Report(VUI::dialogCallBack, code); });
}

}  // namespace

void VUI::ShowInversDialog(int id, const ResultCallback& callback) {
    if (!popup::Host()) return;
    dialogCallBack = callback;
    const std::string text = VDialog::GetDialog(id);
    // Silent and still: no sound, no entry animation.
    eng::Node* layer = popup::Open(kLayout, kLayer, [] { Choose(-1); });
    LayoutNodes::Get<eng::ui::Text>(layer, kText).setText(text);
    for (const Choice& choice : kChoices)
        popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, choice.button),
                         [code = choice.code] { Choose(code); });
}
