/*
 * Hands out one random chore at a time and remembers it in RamStory, where the pending word blocks
 * a second one.
 */
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

const std::string VTalk::works[3] = {"扫地", "挑水", "劈柴"};
const std::string VTalk::gowork = "老身年事已高，有好心人帮帮我【o】吗？";
const std::string VTalk::nowork = "老身吩咐你的事做完了么？";
const std::string VTalk::overexp = "唉！你也小有名气了，老身使唤不动你了！";

namespace {
constexpr int kMaxExp = 5000;
}

// The jobs themselves are done at the work places of the town map.
void VTalk::DoWorks() {
    // Exactly 5000 still gets work; 5001 hears overexp, even with a job pending, because this test
    // comes first.
    if (VPlayer::Exp > kMaxExp) return VUI::ShowDialog(overexp);
    int* ram = VCore::RamStory;
    if (ram[RamWord::OddJobPending] == 1) return VUI::ShowDialog(nowork);
    ram[RamWord::OddJobs] = VBattle::Random(3);
    ram[RamWord::OddJobPending] = 1;
    saysomebody(gowork, works[ram[RamWord::OddJobs]]);
}
