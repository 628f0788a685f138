// The text dialog: a panel of text that drops from the top edge and leaves
// upward when tapped.
#include "data/SoundManager.h"
#include "data/VDialog.h"
#include "ui/DropDialog.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_dialog";

// Whichever dialog was tapped, the oldest one leaves; only a dialog opened
// with a callback reports.
void TapAway(bool reports) {
    dropdialog::Close(kLayer, [reports] {
        if (reports) popup::Report(VUI::dialogCallBack, -1);
    });
}

void Open(const std::string& text, bool reports) {
    dropdialog::Open(kLayer, text, [reports] { TapAway(reports); });
}

}  // namespace

void VUI::ShowDialog(const std::string& text) {
    if (!popup::Host()) return;
    Open(text, false);
}

void VUI::showDialog(int id) {
    ShowDialog(VDialog::GetDialog(id));
}

void VUI::showDialog(const std::string& text, const ResultCallback& callback) {
    if (!popup::Host()) return;
    dialogCallBack = callback;
    SoundManager::Play(popup::kOpenSound);
    Open(text, true);
}

void VUI::showDialog(int id, const ResultCallback& callback) {
    showDialog(VDialog::GetDialog(id), callback);
}
