/*
 * Decides whether a person takes the player as a pupil and shows the texts that follow. BegTeacher
 * walks the master's requirements in table order, comparing player values with limits, and the
 * first failure ends the request. Texts that lead to another step go through one shared static
 * callback, which is reported once the dialog layer has left.
 */
#include "story/VTeach.h"

#include "data/VPlayer.h"
#include "story/MasterRequirements.h"
#include "story/VTalk.h"
#include "ui/DropDialog.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

ResultCallback VTeach::dialogCallback;
const std::string VTeach::duxing = "去去去，赚够经验再来学吧！";

namespace {

const char* const kLayer = "layer_begdialog";
constexpr int kWelcome = 10, kAdvice = 11;

int Measured(const MasterRequirement& r) {
    using M = MasterRequirement::Measure;
    switch (r.measure) {
        case M::MaxFP:
            return VPlayer::MaxFP;
        case M::MaxMP:
            return VPlayer::MaxMP;
        case M::Strength:
            return VPlayer::GetBILI();
        case M::Agility:
            return VPlayer::GetMINJIE();
        case M::Comprehension:
            return VPlayer::GetWUXING();
        case M::BaseComprehension:
            return VPlayer::pWUXING;
        case M::Constitution:
            return VPlayer::GetGENGU();
        case M::Looks:
            return VPlayer::GetAppearance();
        case M::Male:
            // Turned into 1 or 0 so that the common limit test works: with limit 1 and
            // refusedAbove false, any sex other than 0 is refused.
            return VPlayer::Sex == 0 ? 1 : 0;
        case M::Skill:
            return VPlayer::GetSkillLevel(r.skill);
        case M::SkillAndBase:
            return VTeach::GetSkillLevel(r.skill, r.baseSkill);
    }
    return 0;
}

bool Refuses(const MasterRequirement& r) {
    const int value = Measured(r);
    // A value equal to the limit passes in both directions.
    return r.refusedAbove ? value > r.limit : value < r.limit;
}

// The texts after an acceptance: the welcome, then the master's advice.
void Welcome(int) {
    // The advice uses the overload without a callback, so the chain ends in the plain dialog.
    VTeach::showBegDialog(kWelcome, [](int) { VTeach::showBegDialog(kAdvice); });
}

}  // namespace

void VTeach::BegTeacher(int npc) {
    if (const Master* master = FindMaster(npc)) {
        for (const MasterRequirement& r : master->requirements) {
            if (Refuses(r)) {
                showBegDialog(r.refusal);
                return;
            }
        }
        showBegDialog(master->accepts, Welcome);
        // The sect is set at once, while the acceptance text is still to be tapped away. Only a
        // refusal returns before TeacherID is set.
        VPlayer::Group = master->sect;
    }
    // Any other member of a sect only becomes the teacher.
    VPlayer::TeacherID = npc;
}

int VTeach::GetSkillLevel(int skill, int baseSkill) {
    // Whole-number halving: level 30 with base level 25 gives 30 + 12 = 42.
    return VPlayer::GetSkillLevel(skill) + VPlayer::GetSkillLevel(baseSkill) / 2;
}

void VTeach::showBegDialog(int id) {
    VUI::ShowDialog(VTalk::FilledDialog(id));
}

void VTeach::showBegDialog(int id, const ResultCallback& cb) {
    const std::string text = VTalk::FilledDialog(id);
    // Leaving here keeps a callback that is already waiting.
    if (!popup::Host()) return;
    if (cb) dialogCallback = cb;
    // The report waits until the layer is gone, so a callback can open a layer of the same name
    // again.
    dropdialog::Open(kLayer, text,
                     [] { dropdialog::Close(kLayer, [] { popup::Report(dialogCallback, -1); }); });
}

void VTeach::Reset() {
    dialogCallback = nullptr;
}
