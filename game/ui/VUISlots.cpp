/*
 * Holds the result callbacks of VUI's dialogs and boxes, one static slot for each, so storing a
 * new callback replaces the one before it. Reset empties the slots and zeroes two counters.
 */
#include "ui/VUI.h"

ResultCallback VUI::dialogCallBack;
ResultCallback VUI::infoboxCallBack;
ResultCallback VUI::itemlistCallback;
ResultCallback VUI::battleWinCallback;
ResultCallback VUI::sliderCallback;
ResultCallback VUI::progressCallback;
ResultCallback VUI::objectOptionCallBack;
ResultCallback VUI::objectOptionDropConfirmCallBack;
ResultCallback VUI::skillOptionCallBack;
ResultCallback VUI::selectRoleCallback;
ResultCallback VUI::designPointCallback;
ResultCallback VUI::loginCallback;

void VUI::Reset() {
    // The list is kept by hand: a slot added above must be added here too.
    for (ResultCallback* slot :
         {&dialogCallBack, &infoboxCallBack, &itemlistCallback, &battleWinCallback, &sliderCallback,
          &progressCallback, &objectOptionCallBack, &objectOptionDropConfirmCallBack, &skillOptionCallBack,
          &selectRoleCallback, &designPointCallback, &loginCallback})
        *slot = nullptr;
    bottomDialogCounter = 0;
    healCounter = 0;
}
