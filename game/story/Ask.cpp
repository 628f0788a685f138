/*
 * Shows a text, given directly or by dialog number, with a confirm prompt; the callback runs only
 * on result 5.
 */
#include <utility>

#include "data/VDialog.h"
#include "story/Stories.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {
constexpr int kConfirm = 5;
}

void Stories::Ask(const std::string& text, std::function<void()> onConfirm) {
    VUI::InfoBox(text + VTalk::confirm, [onConfirm = std::move(onConfirm)](int result) {
        if (result == kConfirm) onConfirm();
    });
}

void Stories::Ask(int id, std::function<void()> onConfirm) {
    Ask(VDialog::GetDialog(id), std::move(onConfirm));
}
