/*
 * Hands the loading screen and message calls to the director's main loop; the queued closure owns
 * the message text.
 */
#include "save/ReplyScreenWork.h"

#include <utility>

#include "eng/Director.h"
#include "ui/VUI.h"

void QueueHideLoading() {
    eng::Director::get().runOnMainLoop([] { VUI::HideLoading(); });
}

void QueueBottomInfo(std::string message) {
    eng::Director::get().runOnMainLoop([message = std::move(message)] { VUI::ShowBottomInfo(message); });
}
