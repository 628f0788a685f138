/*
 * Runs the exam as a row of spars, each fought with a weapon the examiner hands over. Bout starts
 * a battle and OnBoutReported judges it, takes the weapon back, then either hands over the next
 * one and calls Bout again or records the pass and opens the smithy. The bout's index in
 * kExamBouts travels through the callbacks, so no other progress is kept and a failed exam starts
 * again from the first bout.
 */
#include <iterator>

#include "battle/BattlePlayer.h"
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/ExamBouts.h"
#include "story/Stories.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr int kExaminer = 146, kExaminerPicture = 202, kSmithy = 87;
constexpr int kMinExp = 100000;
constexpr int kLastBout = int(std::size(kExamBouts)) - 1;

void EnterSmithy() {
    MapScene* scene = MapScene::Current();
    if (scene != nullptr) scene->enterMap(kSmithy, scene->playerWidth(), 1, 0);
}

void Bout(int k);

// A spar reports before the battle writes the player back, so NowHP is
// still the life the bout began with.
bool Failed() {
    const BattlePlayer& examiner = VBattle::Players[1];
    // Both halves round down: with MaxHP 101 the player may begin at 50 but not 49, and an
    // examiner with a MaxLife of 200 must be brought to 100 or less.
    return VPlayer::NowHP < VPlayer::MaxHP / 2 ||
           examiner[BattlePlayer::Life] > examiner[BattlePlayer::MaxLife] / 2;
}

void OnBoutReported(int k) {
    const ExamBout& bout = kExamBouts[k];
    if (Failed()) return VUI::showDialog(95);
    // Checked after the spar, so the lent weapon must still be worn when the battle reports.
    if (VPlayer::UsedGoods[VPlayer::WeaponSlot] != bout.weapon) return VUI::ShowDialog(bout.complaint);
    if (VPlayer::HavaGoods(bout.weapon, 1) >= 0) VPlayer::LostGoods(bout.weapon, 1);
    if (k == kLastBout) {
        return VUI::showDialog(94, [](int) {
            VCore::SaveStory[SaveWord::SmithExamPassed] = 1;
            EnterSmithy();
        });
    }
    VUI::showDialog(96, [k](int) {
        const ExamBout& next = kExamBouts[k + 1];
        VPlayer::GetGoods(next.weapon);
        VUI::showDialog(next.lead, [k](int) { Bout(k + 1); });
    });
}

void Bout(int k) {
    VNPCData::Reload(kExaminer);
    VBattle::BeginBattle([k](int) { OnBoutReported(k); });
}

void StartExam() {
    // Set once for the whole exam; Bout relies on these values and does not repeat them.
    VBattle::RivalNPC = kExaminer;
    VBattle::RivalPic = kExaminerPicture;
    VBattle::IsChal = 1;
    VBattle::BattleNet = 0;
    // Without the first weapon in hand the exam ends here, before any battle.
    if (VPlayer::GetGoods(kExamBouts[0].weapon) == 0) return VUI::showDialog(89);
    VUI::showDialog(kExamBouts[0].lead, [](int) { Bout(0); });
}

}  // namespace

void Stories::SmithExam() {
    if (VCore::SaveStory[SaveWord::SmithExamPassed] == 1)
        return VUI::showDialog(195, [](int) { EnterSmithy(); });
    if (VPlayer::Exp < kMinExp) return VUI::showDialog(109);
    VUI::showDialog(196, [](int) { VUI::showDialog(88, [](int) { StartExam(); }); });
}
