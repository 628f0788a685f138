// Lessons: the player picks one of a teacher's skills and learns it in timed
// steps, a progress box filling while the "learn" timer runs one step after
// another until the rules say stop; after each level he is asked to go on.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"
#include "ui/Popup.h"
#include "ui/ProgressTimer.h"
#include "ui/VUI.h"

namespace {

// Passed to showDialog as the teacher's words when his list opens.
constexpr int kTeachText = 8;
constexpr int kListY = 400;
const char* const kTimer = "learn";
const char* const kTitle = "请教";
constexpr int kLevelGained = 5;
// The confirm button's code in InfoBox. kLevelGained has the same number but is a result of
// VPlayer::LearnSkill, so the two must stay separate.
constexpr int kConfirm = 5;
const char* const kGoOnQuestion = "继续学习吗？\n([输入]确认 [跳出]放弃)";

// Why a lesson stopped, and for how many milliseconds it is shown.
const std::map<int, std::pair<std::string, int>> kStops = {
    {1, {"你的武学经验不足,无法领会更深的功夫", 1500}},
    {2, {"你的潜能已经发挥到极限了,没有办法再成长了", 1500}},
    {3, {"没钱读什么书啊，回去准备够学费再来吧!", 1500}},
    {4, {"你的功夫已经不输为师了，真是可喜可贺呀", 1500}},
    {kLevelGained, {"你的功夫进步了!", 1200}},
};

void StopLesson() {
    progress::StopTimer(kTimer);
}

}  // namespace

// Entries that are not skills get no row, so row numbers can differ from entry numbers and pairs
// leads back: with entry 0 left out and entry 1 kept, row 0 gives pairs[0] = 1.
void VUI::ShowTeachList(int npc) {
    const int count = VNPCData::LoadNPCTeachSkills(npc);
    if (count <= 0) return;
    showDialog(kTeachText);
    std::vector<std::string> rows;
    std::vector<int> pairs;
    for (int i = 0; i < count; ++i) {
        const SkillPair& pair = VPlayer::LearnSkills[i];
        if (!VSkillData::IsSkill(pair.skill)) continue;  // 255 marks no skill
        rows.push_back(VSkillData::SkillName[pair.skill] + " x " + std::to_string(pair.level));
        pairs.push_back(i);
    }
    ShowItemList(
        NPCListX(), kListY, rows, [pairs](int row) { onTeachSkillPicked(row, pairs); }, "");
}

void VUI::onTeachSkillPicked(int row, const std::vector<int>& pairs) {
    // A tap outside the list arrives as -1 and ends here.
    if (row < 0 || row >= int(pairs.size())) return;
    // Read again at the pick, so LearnSkills must still hold the entries the rows were built from.
    const SkillPair pair = VPlayer::LearnSkills[pairs[row]];
    if (!VSkillData::IsSkill(pair.skill)) return;
    const int slot = VPlayer::GetSkillPos(pair.skill);
    if (slot < 0) return;
    LearnSkills(slot, pair.level);
}

void VUI::LearnSkills(int slot, int teacherLevel) {
    eng::Node* host = popup::Host();
    if (!host || !VPlayer::IsSkillSlot(slot)) return;
    const int speed = VPlayer::GetLearnSpeed();
    const SkillSlot& s = VPlayer::Skills[slot];
    ShowProgress(kTitle, s.points, s.need, onLearnProgressClosed);
    // A step lasts 600 / speed milliseconds, turned into seconds: speed 20 gives 30 ms, or 0.03.
    // The 600.0 keeps the fraction, which whole-number division would cut to 0.
    const float interval = static_cast<float>(600.0 / speed / 1000);
    host->schedule([slot, teacherLevel](float) { onLearnTick(slot, teacherLevel); }, interval, kTimer);
}

void VUI::onLearnTick(int slot, int teacherLevel) {
    // While the box is closing a tick teaches nothing and does not call ShowProgress again.
    if (progress::Closing()) return;
    const int result = VPlayer::LearnSkill(slot, teacherLevel);
    if (result == 0) {
        const SkillSlot& s = VPlayer::Skills[slot];
        ShowProgress(kTitle, s.points, s.need, ResultCallback());
        return;
    }
    // Any result but 0 ends the timer before the question is asked, as a yes schedules it anew
    // under the same name.
    StopLesson();
    const auto stop = kStops.find(result);
    // A result without an entry in kStops ends the lesson without a message.
    if (stop != kStops.end()) ShowBottomDialog(stop->second.first, stop->second.second);
    if (result == kLevelGained)
        InfoBox(kGoOnQuestion,
                [slot, teacherLevel](int answer) { onLearnContinue(answer, slot, teacherLevel); });
}

void VUI::onLearnProgressClosed(int result) {
    if (result < 0) StopLesson();
}

void VUI::onLearnContinue(int result, int slot, int teacherLevel) {
    // The arrows (1 to 4) and cancel (7) all leave the lesson ended.
    if (result == kConfirm) LearnSkills(slot, teacherLevel);
}
