#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/BattleMsg.h"
#include "battle/BattlePlayer.h"
#include "battle/Rand48.h"
#include "data/NPCPropertyRow.h"
#include "data/PlayerRecords.h"
#include "data/ResultCallback.h"

class DiceSource;

// The battle engine. Everything lives in static members for the length of one
// battle; nothing of it is saved.
class VBattle {
  public:
    // --- Shared dice, rolled by every rule of the game ---
    // A uniform draw 0..n-1; 0 without a draw when n is 0 or less.
    static int Random(int n);
    // True with that percent chance; no draw at 0 or less and at 100 or more.
    static bool Probability(int percent);
    // Seeds the generator (the battle start does, from the clock).
    static void SeedDice(int seed);
    // Replaces the generator by another source; nullptr puts it back.
    static void SetDiceSource(DiceSource* source);
    static Rand48 Dice;

    // The wall clock the battle start seeds the dice from.
    struct WallTime {
        std::int64_t seconds;
        std::int64_t micros;
    };
    using WallClock = std::function<WallTime()>;
    static WallClock Clock;
    // Seconds x 1000 + microseconds / 1000, wrapped to 32 bits.
    static int ClockSeed(const WallTime& t);

    // --- Combatants; callers set Direction, BattleNet, RivalNPC, RivalPic and IsChal ---
    static BattlePlayer Players[2];
    static int Direction;      // the player's side; always 0
    static int CurrentPlayer;  // the side whose action is being built
    static int RivalNPC;       // person number of the opponent
    static int RivalPic;       // picture code of the opponent
    static int IsChal;         // 0 a fight to the end, 1 a spar
    static int BattleNet;      // link battles are not played: always 0
    // 1 from the start of a battle until the battle screen has closed.
    static int IsBattleNow;
    static int ForceEnd;     // 1 after a successful escape
    static int BreakReason;  // -1 after a successful escape
    // The goods the winner takes (0 = none), filled at every end of battle.
    static int WinGetGoods[5];
    static ResultCallback battleCallback;
    static std::string RivalName;
    static std::string MyName;
    static NPCPropertyRow* NPCproperty;  // the opponent's live row
    // Worn goods of the person being loaded, by body slot; entry 15 the weapon.
    static int NPCUsedGoods[16];
    // The person's skills by battle slot.
    static SkillPair NPCUsedSkills[8];

    // --- Loading and rating ---
    // Loads both sides and rates the person; returns 1.
    static int LoadPlayerDatas();
    static void LoadPlayerForBattle();
    // Nothing for a number that is not a person.
    static void LoadNPCForBattle(int npc);
    // Computes the combat level (word 62) of a side.
    static void CalPlayerLevel(int side);
    // Level of a skill in the record: 0..9 from the base pairs, 10..94 from
    // the skill pairs; 0 when absent.
    static int GetSkillLevel(int side, int skill);
    static int GetWeapon(int side);
    // Index into VLevel::Performance for the side's strength.
    static int GetPerformance(int side);
    // The largest integer whose square does not exceed n; 0 for n <= 0.
    static int sqrt(int n);
    static int GetBaseMingZhong(int side);
    static int GetBaseDuoShan(int side);
    // Protection of the worn wearables; also the percent chance that a
    // landed blow leaves no wound.
    static int GetEqpProtect(int side);
    // Protection subtracted from the damage of a blow.
    static int GetBaseProtect(int side);
    static int GetBaseAttack(int side);

    // --- Blows ---
    // Per side the move of the current blow: columns 0..7 of its row, then its number (-1 none).
    static int PlayersMoves[2][9];
    // Resolves one blow of the acting side; the damage dealt, 0 when it did not land.
    static int NormalAttack(bool withOverrides);
    static void SetExAttackParam(int move, int damage, int critical, int weapon);
    // Chooses a move of the skill at that level for the side; its number or -1.
    static int SelectSkillMoves(int side, int skill, int level);
    // The harm text number for a blow's damage.
    static int GetHarmScript(int weaponClass, int damage, int maxLife, int skill);
    // Queues the harm text with the life status for a total already queued.
    static void SetHarmScript(int weaponClass, int damage, int side, int skill);
    // Queues spell damage: the new life and a text chosen by the life left.
    static void SetMPHarm(int textBase, int steps, int damage, int side);

    // --- Battle start ---
    static void BeginBattle(const ResultCallback& cb);
    static void BeginBattle();
    // The side that moves first.
    static int firstAttack();

    // --- Turns ---
    // The player's opening turn.
    static void PlayerDo();
    // The person's action.
    static void RivalDo();
    // Breathing in battle for the acting side; the message to show.
    static std::string XIQI();
    // The escape roll of the acting side.
    static bool Escape();
    // 1 while the battle goes on, 0 when it is over.
    static int CheckBattleResult();
    // Loot, victory panel or death, write-back.
    static void DoBattleResult();
    // Writes life, wound cap, inner force and magic back into the player and
    // the person's row, and clears the goods the person lost.
    static void ReSetPlayers();
    // The victory panel's report: hands over the loot and the money, marks
    // the person dead, pays the rewards and reports -1.
    static void onWinPanelClosed(int result);
    // Rewards for beating particular people: the bounty villain, the kill
    // errand's target, the altar masters.
    static void TaskDeals(int person);
    // The money the victory panel shows and its closing pays.
    static int WinMoney;
    // Carries a change of the player's worn goods into a running battle;
    // nothing outside one.
    static void UpdateUsedGoods();
    // Carries a change of the player's skills in use into a running battle;
    // nothing outside one.
    static void UpdateUsedSkills();

    // --- Special moves ---
    static constexpr int MaxTricks = 10;
    // Per side the usable special moves in order, 255 for empty entries.
    static int PlayersTricks[2][MaxTricks];
    // The leading entries 0..39 of the side's list.
    static int GetTricksCount(int side);
    // Queue the side's inner force (magic) less the amount, not below 0.
    static void UseFP(int side, int amount);
    static void UseMP(int side, int amount);

    // --- The action record ---
    static constexpr int MsgHead = BattleMsg::Head;
    // What SearchSendingValue answers when nothing is pending.
    static constexpr int NothingPending = -1000000;
    // Queued into a worn-goods word: the item is destroyed at playback.
    static constexpr int DestroyGoods = -123;
    static BattleMsg sndMsg;
    static BattleMsg recvMsg;
    static int sndPos;
    static int recvPos;
    // Overrides of the next blow: {move, extra damage, extra critical, weapon}.
    static int ExAttackParam[4];

    // Queues {side, word, value}; a repeated word of a side (but life)
    // replaces the earlier value.
    static void SetValue(int side, int word, int value);
    // All three queue the text call of a kind; the names tell the intent.
    static void SetAttackScript(int kind, int id, int count);
    static void SetResultScript(int kind, int id, int count);
    static void SetHarmScript(int kind, int id, int count);
    // The last queued value of a side's word, NothingPending when none.
    static int SearchSendingValue(int side, int word);
    static void InitSndMsg();
    static void ResetRound();
    static void FillMsgHeader();
    static int CRCMsg(const int* record);
    static void SetBodyPart(int value);
    static void SetTrickID(int value);
    // Ends the action: header, copy, playback, clear, the other side's turn.
    static void Flush();
    // Plays back recvMsg.
    static void ExcMsgs();
    // Shows texts id .. id + count - 1 of a kind.
    static void excScript(int kind, int id, int count);
    // A delayed life or inner-force value whose text time has come.
    static void onHarmShown(int side, int word, int value);
    // Ends the battle when it is decided.
    static void onCheckRound();

    // --- Timed states ---
    // Starts a state; false, changing nothing, while it is active.
    static bool SetState(int side, int state, int value, int value2, int text, int endText, int actions);
    // One word of a state; 0 for an index outside 0..4.
    static int GetStateValue(int side, int state, int index);
    // Nothing for an index outside 0..4.
    static void SetStateValue(int side, int state, int index, int value);
    // True while the state has 1..19 actions left.
    static bool IsStateActive(int side, int state);
    // The state's value while it is active, else 0.
    static int ActiveStateValue(int side, int state);
    // One action less for every active state of both sides.
    static void TickStates();
    // The life loss of a state whose text time has come.
    static void onStateHarmShown(int side, int value);

    // Back to program-start values.
    static void Reset();

  private:
    static DiceSource* diceSource;
    static WallTime SystemClock();

    static void LoadPlayerWords(BattlePlayer& p);
    static void LoadNPCWords(BattlePlayer& p, const NPCPropertyRow& row);
    static void DestroyWornGoods(int side, int word);
    static void PlayTriple(int side, int word, int value);
    // Timers of the text timeline: on the battle layer at the text time, and
    // the result check on the map scene 0.7 s on.
    static void ScheduleAtTextTime(std::function<void()> fn);
    static void ScheduleCheckRound();
    // isqrt(experience / 100) of one side less that of the other: the
    // experience term of the opening roll and of blows.
    static int ExperienceGap(int side, int other);
    // The chance of the first-move and escape rolls, before their caps.
    static int AgilityChance(int side, int other);
    // A pending life or inner force (its magnitude), else the record's value.
    static int PendingOrRecord(int side, int word);
    // The status text after a blow, from the life left.
    static int LifeStatusText(bool armed, int life, int maxLife);
    // Fills the side's move for a blow from its skills; returns its attack level.
    static int ChooseMove(int side);
    static void CopyMove(int side, int move);
    // Dodge, parry or the nullify state; true (texts queued) when the blow is avoided.
    static bool Avoided(int attacker, int defender, bool stunned);
    static int BlowDamage(int attacker, int defender, int base, bool armed, bool withOverrides,
                          int defenderLevel);
    // Spends the force added to a blow; returns what it adds.
    static int SpendForce(int side);
    static void QueueDodgeText(int side);
    static void QueueParryText(int side);
    static void QueueWound(int attacker, int defender, int damage, int wound);
    // The life loss state's text and its delayed loss at one tick.
    static void TickLifeLoss(int side);
};
