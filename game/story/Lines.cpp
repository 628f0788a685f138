/*
 * Chooses a line by speaker: person 0 draws text 24 or 25, person 27 one of 36 to 38.
 */
#include "battle/VBattle.h"
#include "story/Stories.h"
#include "ui/VUI.h"

namespace {
constexpr int kGreeter = 0, kGreeterTexts = 24, kGossip = 27, kGossipTexts = 36;
}

void Stories::SayLine(int npc) {
    if (npc == kGreeter)
        VUI::showDialog(kGreeterTexts + VBattle::Random(2));
    else if (npc == kGossip)
        VUI::showDialog(kGossipTexts + VBattle::Random(3));
    else
        VUI::ShowDialog("您来啦！~");
}
