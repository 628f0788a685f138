// Sitting cross-legged, meditation and practice: a progress box and a
// repeating timer on the host that runs one step of the player's rule after
// another until the rule reports a stop or the player cancels.
#include <functional>
#include <map>
#include <string>

#include "data/VPlayer.h"
#include "ui/Popup.h"
#include "ui/ProgressTimer.h"
#include "ui/TimedActivities.h"
#include "ui/VUI.h"

namespace {

const char* const kSitKey = "sitcrosslegged";
const char* const kMingSiKey = "mingsi";
const char* const kPracticeKey = "liangong";
const char* const kSitTitle = "打坐";
const char* const kMingSiTitle = "冥思";
const char* const kPracticeTitle = "练功";
constexpr int kStopMessageMs = 1200;
constexpr int kLevelGained = 6;
const char* const kGoOnQuestion = "继续练功吗？\n([输入]确认 [跳出]放弃)";

// Why each step stopped; a code not listed stops without a text.
using StopTexts = std::map<int, std::string>;
const StopTexts kSitStops = {
    {1, "你必须选择你要用的内功心法"}, {2, "你的内功等级不够"}, {3, "你的内功等级不够"}};
const StopTexts kMingSiStops = {
    {1, "你必须选择你要用的法术"}, {2, "你的法术等级不够"}, {3, "你的法术等级不够"}};
const StopTexts kPracticeStops = {{1, "你的功夫很难再有所提高了,还是向师傅请教一下吧"},
                                  {2, "你的内功等级不够"},
                                  {3, "你的内力修为不足,要勤修内功!"},
                                  {4, "趁手的兵器都没有一把,瞎比划什么!"},
                                  {5, "你受伤了,还是先治疗要紧."},
                                  {6, "你的功夫进步了!"}};

// Seconds between two steps: faster activities step more often.
float Interval(double base, int speed) {
    return static_cast<float>(base / speed / 1000);
}

// Opens the box and starts the timer; the box's cancel stops it.
void Start(const std::string& key, const std::string& title, int value, int max, float interval,
           std::function<void(float)> step) {
    eng::Node* host = popup::Host();
    if (!host) return;
    VUI::ShowProgress(title, value, max, [key](int result) {
        if (result < 0) progress::StopTimer(key);
    });
    host->schedule(std::move(step), interval, key);
}

// A step's end: refreshes the box on 0, else stops with the step's text.
// True when it stopped.
bool Finish(int result, const std::string& key, const StopTexts& stops, const std::string& title, int value,
            int max) {
    if (result == 0) {
        VUI::ShowProgress(title, value, max, ResultCallback());
        return false;
    }
    progress::StopTimer(key);
    const auto text = stops.find(result);
    if (text != stops.end()) VUI::ShowBottomDialog(text->second, kStopMessageMs);
    return true;
}

}  // namespace

namespace timed {

void StartSitting() {
    Start(kSitKey, kSitTitle, VPlayer::NowFP, 2 * VPlayer::MaxFP, Interval(600, VPlayer::GetSitSpeed()),
          &VUI::onSitCrossleggedTick);
}

void StartMeditation() {
    Start(kMingSiKey, kMingSiTitle, VPlayer::NowMP, 2 * VPlayer::MaxMP,
          Interval(600, VPlayer::GetMingSiSpeed()), &VUI::onMingSiTick);
}

}  // namespace timed

void VUI::PracticeSkill(int slot) {
    const SkillSlot& s = VPlayer::Skills[slot];
    Start(kPracticeKey, kPracticeTitle, s.points, s.need, Interval(960, VPlayer::GetLianGongSpeed(slot)),
          [slot](float) { onPracticeSkillTick(slot); });
}

void VUI::onSitCrossleggedTick(float /*seconds*/) {
    if (progress::Closing()) return;
    const int result = VPlayer::SitCrosslegged();
    Finish(result, kSitKey, kSitStops, kSitTitle, VPlayer::NowFP, 2 * VPlayer::MaxFP);
}

void VUI::onMingSiTick(float /*seconds*/) {
    if (progress::Closing()) return;
    const int result = VPlayer::MingSi();
    Finish(result, kMingSiKey, kMingSiStops, kMingSiTitle, VPlayer::NowMP, 2 * VPlayer::MaxMP);
}

void VUI::onPracticeSkillTick(int slot) {
    if (progress::Closing()) return;
    const int result = VPlayer::PracticeSkill(slot);
    const SkillSlot& s = VPlayer::Skills[slot];
    if (!Finish(result, kPracticeKey, kPracticeStops, kPracticeTitle, s.points, s.need)) return;
    if (result == kLevelGained)
        InfoBox(kGoOnQuestion, [slot](int answer) {
            if (answer == 5) PracticeSkill(slot);
        });
}
