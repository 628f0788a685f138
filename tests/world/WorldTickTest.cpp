// The world tick over two simulated hours on a bare scene that holds only
// the tick's timer: the villain's growth, the story timers, the age clock,
// revival and regeneration, checked at the moments where each one turns.
#include <climits>

#include "GameTest.h"
#include "HeadlessEngine.h"
#include "TestKit.h"
#include "battle/VBattle.h"
#include "data/VCore.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "world/BackThread.h"
#include "world/MapScene.h"

namespace {

// Marks a value that a checkpoint leaves unchecked. It has to be a number that no checked field
// can reach, since 0 and small values are real expectations.
constexpr int kAny = INT_MIN;
constexpr int kVillain = 179;
constexpr int kRevivedEarly = 10;  // looked at by the 6th tick
constexpr int kRevivedInBattle = 20;
// The revival looks run over 0 to 147 and then start again, so 148 is the first number they never
// reach.
constexpr int kNeverRevived = 148;

// What the test does to the battle flag once a checkpoint's values have been compared.
enum class Then { Nothing, BattleStarts, BattleEnds };

// Expected state at one moment. Rows must be in ascending order of time, because the test advances
// by the difference from the row before.
struct Checkpoint {
    int at;  // seconds since the scene started
    const char* what;
    int villainA, villainB;  // the two levels of the villain's skill row
    int aged, ageClock;      // steps of VPlayer::Time, word 31
    int hp, cap, food, water, regenClock;
    int reloadid;
    Then then;
};

// By hand: constitution 35 gives 3 a regeneration; life 120 over a cap of
// 100 with maximum 110; food 5, water 10; villain levels 250 and 252.
const Checkpoint kRun[] = {
    {15, "no regeneration before 20 s", 250, 252, 0, 15, 120, 100, 5, 10, 15, 6, Then::Nothing},
    {20, "life cut to the cap, the cap grows", 250, 252, 0, 20, 100, 103, 4, 9, 0, 8, Then::Nothing},
    {80, "the cap stops at the maximum", kAny, kAny, 0, 80, 109, 110, 1, 6, 0, kAny, Then::Nothing},
    {100, "life reaches the cap; food runs out", kAny, kAny, 0, 100, 110, 110, 0, 5, 0, kAny, Then::Nothing},
    {120, "food 0: no life, water still drops", kAny, kAny, 0, 120, 110, 110, 0, 4, 0, kAny, Then::Nothing},
    {300, "age clock at 300 does not step", kAny, kAny, 0, 300, kAny, kAny, 0, 0, kAny, kAny, Then::Nothing},
    {305, "the 61st tick ages the player", kAny, kAny, 1, 0, kAny, kAny, 0, 0, kAny, kAny, Then::Nothing},
    {365, "revival reaches 146", kAny, kAny, 1, 60, kAny, kAny, kAny, kAny, kAny, 146, Then::Nothing},
    {370, "after 147 back to 0", kAny, kAny, 1, 65, kAny, kAny, kAny, kAny, kAny, 0, Then::Nothing},
    {410, "a battle starts", kAny, kAny, 1, 105, kAny, kAny, 0, 0, 10, kAny, Then::BattleStarts},
    {450, "in battle the regeneration clock stands", kAny, kAny, 1, 145, kAny, kAny, 0, 0, 10, kAny,
     Then::BattleEnds},
    {455, "after the battle it runs on", kAny, kAny, 1, 150, kAny, kAny, 0, 0, 15, kAny, Then::Nothing},
    {895, "villain not yet overdue", 250, 252, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::Nothing},
    {900, "900 is not above 900", 250, 252, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::Nothing},
    {905, "905 is no multiple of 10", 250, 252, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny,
     Then::Nothing},
    {910, "first growth", 253, 255, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::Nothing},
    {920, "over 255 becomes 0", 0, 0, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::Nothing},
    {935, "a battle starts", 3, 3, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::BattleStarts},
    {955, "no growth in battle", 3, 3, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::BattleEnds},
    {960, "growth again", 6, 6, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, Then::Nothing},
    // 624 more growths on a cycle of 86 levels (0, 3, .. 255); 1440 ticks
    // make 23 age steps of 61 ticks with 37 ticks over; 2880 looks mod 148.
    {7200, "two hours", 72, 72, 23, 185, 110, 110, 0, 0, kAny, 68, Then::Nothing},
};

// Takes the name for the failure message, since the compared expressions look alike in every row.
void expectWord(int expected, int actual, const char* name) {
    if (expected == kAny) return;
    EXPECT_EQ(actual, expected) << name;
}

using WorldTickTest = HeadlessEngineTest<GameTest>;

}  // namespace

// Walks the table of checkpoints on one running scene, so each row builds on the state left by
// those before it. A row cannot be removed or moved without checking the later ones, above all
// those that start or end a battle.
TEST_F(WorldTickTest, TwoHoursOfTicksFollowTheTickOrder) {
    VPlayer::pGENGU = 35;
    ASSERT_EQ(VPlayer::GetGENGU(), 35);
    VPlayer::NowHP = 120;
    // Life starts above the cap to show the order of a regeneration. At 20 s life is cut to 100
    // and then the cap grows to 103; at 40 s life is 103 and the cap 106; at 80 s the cap would be
    // 112 but stops at 110.
    VPlayer::ValueHP = 100;
    VPlayer::MaxHP = 110;
    VPlayer::Food = 5;
    VPlayer::Water = 10;
    int* villain = VNPCData::NPCSkills[kVillain];
    // The count 2 comes first, then pairs of skill and level. The third pair lies past the count
    // and must stay as it is. Levels 250 and 252 grow by 3 to 253 and 255, and the next step takes
    // both over 255 and so to 0.
    const int row[] = {2, 1, 250, 2, 252, 3, 100};
    std::copy(std::begin(row), std::end(row), villain);
    // All three start out dead, but only the first lies within the revival looks; the other two
    // must still be dead at the end.
    for (int person : {kRevivedEarly, kNeverRevived, kVillain}) MapScene::NpcDeadFlag[person] = 1;
    // A wrong value put there on purpose, so the check at 80 s proves that revival restores the
    // property from the original table.
    VNPCData::NPCMapProperty[kRevivedEarly][1] = 12345;

    // Only the difference from this start is compared, so the initial age does not matter.
    const int born = VPlayer::Time;

    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    BackThread::Start(*scene);
    eng::Director::get().runWithScene(scene);

    int now = 0;
    for (const Checkpoint& c : kRun) {
        SCOPED_TRACE(c.what);
        tk::advance(c.at - now);
        now = c.at;
        // These three words count seconds without a break, through both battles, unlike words 31
        // and 33, which start again from 0.
        EXPECT_EQ(VCore::RamStory[5], c.at);
        EXPECT_EQ(VCore::RamStory[29], c.at);
        EXPECT_EQ(VCore::RamStory[30], c.at);
        expectWord(c.villainA, villain[2], "villain level A");
        expectWord(c.villainB, villain[4], "villain level B");
        expectWord(c.aged, VPlayer::Time - born, "age steps");
        expectWord(c.ageClock, VCore::RamStory[31], "word 31");
        expectWord(c.hp, VPlayer::NowHP, "life");
        expectWord(c.cap, VPlayer::ValueHP, "wound cap");
        expectWord(c.food, VPlayer::Food, "food");
        expectWord(c.water, VPlayer::Water, "water");
        expectWord(c.regenClock, VCore::RamStory[33], "word 33");
        expectWord(c.reloadid, BackThread::Reloadid, "Reloadid");
        // Each tick looks at two people, so four ticks have covered 0 to 7 and person 10 is still
        // to come.
        if (c.at == 20) {
            EXPECT_EQ(MapScene::NpcDeadFlag[kRevivedEarly], 1) << "not looked at yet";
        }
        if (c.at == 80) {
            EXPECT_EQ(MapScene::NpcDeadFlag[kRevivedEarly], 0);
            EXPECT_EQ(VNPCData::NPCMapProperty[kRevivedEarly][1], VNPC::NPCProperties[kRevivedEarly][1]);
        }
        // By now 82 ticks have made 164 looks, which is 16 into the second round. Person 20 comes
        // up in the 85th tick, at 425 s, well inside the battle that ends at 450 s.
        if (c.at == 410) MapScene::NpcDeadFlag[kRevivedInBattle] = 1;
        if (c.at == 450) {
            EXPECT_EQ(MapScene::NpcDeadFlag[kRevivedInBattle], 0) << "revived in battle";
        }
        // Set after the comparisons, so a battle affects only the ticks after its checkpoint. The
        // regeneration clock thus stands at 10 both at 410 s and at 450 s.
        if (c.then == Then::BattleStarts) VBattle::IsBattleNow = 1;
        if (c.then == Then::BattleEnds) VBattle::IsBattleNow = 0;
    }
    EXPECT_EQ(MapScene::NpcDeadFlag[kNeverRevived], 1);
    EXPECT_EQ(MapScene::NpcDeadFlag[kVillain], 1);
    // Had growth run past the count, this pair would have changed over the two hours.
    EXPECT_EQ(villain[5], 3) << "a pair past the count is no skill";
    EXPECT_EQ(villain[6], 100);
}
