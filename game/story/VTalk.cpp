#include "story/VTalk.h"

#include "battle/VBattle.h"
#include "data/ErrandRecord.h"
#include "data/NPCPropertyRow.h"
#include "data/V.h"
#include "data/VDialog.h"
#include "data/VNPC.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

const std::string VTalk::confirm = "\n([确定]确认 [取消]放弃)";
const std::string VTalk::prize = "你被奖励了：\n";
const std::string VTalk::pExp = " 点经验 ";
const std::string VTalk::pSkp = " 点潜能 ";

namespace {

constexpr int kVisitArrival = 5;
constexpr int kCommonTexts = 5;
const std::string kPersonKey = "$o", kPlayerKey = "$n";

// The visit errand is done when its target is talked to.
bool ArrivesOnVisit(int npc) {
    const ErrandRecord visit = ErrandRecord::Visit();
    if (visit.Active() != 1 || visit.Done() != 0 || visit.Target() != npc) return false;
    VUI::showDialog(kVisitArrival);
    visit.Done() = 1;
    return true;
}

}  // namespace

std::string VTalk::FillNames(const std::string& text) {
    // Each piece between "$o" gets its "$n" filled before the person's name
    // goes in, so neither name is searched again.
    std::string filled;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(kPersonKey, start);
        filled += V::replace(text.substr(start, at - start), kPlayerKey, VPlayer::Name);
        if (at == std::string::npos) return filled;
        filled += VUI::NPCName;
        start = at + kPersonKey.size();
    }
}

std::string VTalk::FilledDialog(int id) {
    return FillNames(VDialog::GetDialog(id));
}

void VTalk::Talkto(int npc) {
    if (ArrivesOnVisit(npc)) return;
    // The pristine row, so no story's change to the live row alters the talk.
    const int talk = VNPC::IsPerson(npc) ? VNPC::NPCProperties[npc][NPCPropertyRow::Talk] : 0;
    if (talk == 0)
        CommonTalk();
    else if (talk > 0)
        VUI::ShowDialog(FilledDialog(talk));
    else
        DealStorys(npc);
}

void VTalk::CommonTalk() {
    VUI::ShowDialog(FilledDialog(VBattle::Random(kCommonTexts)));
}

void VTalk::saysomebody(const std::string& text, const std::string& name) {
    VUI::ShowDialog(V::replace(text, "o", name));
}
