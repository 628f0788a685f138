#pragma once

#include <string>

#include "data/PlayerRecords.h"

// The one player of the game: static members hold the whole state, static
// functions compute what is derived from it and apply the rules.
class VPlayer {
  public:
    static constexpr int GoodsSlots = 32;
    static constexpr int SkillSlots = 32;
    static constexpr int BodySlots = 16;
    static constexpr int WeaponSlot = 15;  // the UsedGoods entry of the wielded weapon
    static constexpr int NoSkill = 255;

    // True for an index of Goods, Skills or UsedGoods.
    static bool IsGoodsSlot(int slot) { return slot >= 0 && slot < GoodsSlots; }
    static bool IsSkillSlot(int slot) { return slot >= 0 && slot < SkillSlots; }
    static bool IsBodySlot(int bodySlot) { return bodySlot >= 0 && bodySlot < BodySlots; }

    // --- State (new-game values are set by Reset) ---
    static std::string Name;
    static int Sex;  // 0 male, 1 female
    static int ExHP;
    static int Time;  // age clock: age in years = Time / 256
    static int Group;
    static int PullPower;  // force added to blows
    static int PullMagic;  // magic added to spells
    static int NowHP;
    static int ValueHP;  // wound cap: the ceiling life recovers to
    static int MaxHP;
    static int NowFP;
    static int MaxFP;
    static int NowMP;
    static int MaxMP;
    static int Food;
    static int Water;
    static int Money;
    static int Exp;
    static int SkillPoint;  // potential
    static int Luck;
    static int pBILI;       // strength
    static int pMINJIE;     // agility
    static int pWUXING;     // comprehension
    static int pGENGU;      // constitution
    static int pMINGZHONG;  // hit
    static int pDUOSHAN;    // dodge
    static int Appearance;
    static int IsMarried;
    static int TeacherID;
    static int Roleno;         // figure number of the player's look
    static int UsedSkills[8];  // skill in use per skill kind, 255 = none
    static SkillSlot Skills[SkillSlots];
    static GoodsSlot Goods[GoodsSlots];
    static int UsedGoods[BodySlots];  // worn goods by body slot, entry 15 the weapon
    static ShowListEntry ShowList[32];
    static SkillPair LearnSkills[20];

    // Back to the values of a new game.
    static void Reset();

    // --- Derived values ---
    // Level of a learned skill; 0 when not learned or not a skill number.
    static int GetSkillLevel(int skill);
    static int GetSkillNum();
    static int GetAvrSkillLevel();
    static int GetMaxSkillLevel();
    static int GetWeapon();
    static int GetMaxHP();
    static int GetMaxFood();
    static int GetMaxWater();
    static int GetBILI();
    static int GetMINJIE();
    static int GetWUXING();
    static int GetGENGU();
    static int GetLearnSpeed();
    static int GetSitSpeed();
    static int GetMingSiSpeed();
    static int GetLianGongSpeed(int slot);
    static int GetMaxPullPower();
    static int GetMaxPullMagic();
    static int GetQingGongLevel();
    static int GetAppearance();
    static int GetLooks();
    static int GetPerformance();
    static int GetGroup();
    static int GetGeneralComment();
    static std::string GetMarryState();

    // Column 5 of the forged weapon's row while it is wielded and its forging
    // code lies in the 256-wide window from windowStart; else 0.
    static int GetForgedBonus(int windowStart);
    // The base skill whose level paces practice of a skill; 255 for none.
    static int GetPracticeBaseSkill(int skill);
    // Weapon class of the wielded weapon, 0 without one.
    static int GetWeaponClass();

    // --- Goods slots ---
    // First slot holding the goods with at least n pieces; -1 when none.
    static int HavaGoods(int goods, int n);
    // Adds one piece, stacking where the goods stacks; 0 when it cannot.
    static int GetGoods(int goods);
    // Takes n pieces from a slot; 0 and no change when it holds fewer.
    static int GiveGoods(int slot, int n);
    // Takes n pieces of the goods, preferring the last unworn slot.
    static void LostGoods(int goods, int n);
    // Empties an unworn slot.
    static void DropGoods(int slot);
    // Drops every unworn slot of the goods.
    static void DropEqp(int goods);

    // --- Wielding and wearing ---
    static void TakeUpWeapon(int slot);
    static void PutDownWeapon();
    static void TakeUpEquip(int bodySlot, int slot);
    static void PutDownEquip(int bodySlot);
    // Uses the slot's goods by kind; returns the message, empty for none.
    static std::string UseGoods(int slot);

    // --- Skill slots, learning and practice ---
    // Slot of a skill, making an empty level-0 slot for it when needed; -1 when
    // no slot is free; 0 for a number that is not a skill (check it first).
    static int GetSkillPos(int skill);
    // Slot for a newly gained skill (level 1, need rolled); -1 when none is free.
    static int GetNewSkill(int skill);
    // Rolls the points needed for the slot's next level and clears its points.
    static void UpdateSkillPoint(int slot);
    // One step of learning from a teacher: 0 progress, 1 too little
    // experience, 2 no potential, 3 no money for letters, 4 teacher's level
    // reached, 5 level gained; -1 for a slot that does not exist.
    static int LearnSkill(int slot, int teacherLevel);
    // One step of practice: 0 progress, 1 base skill too low, 2 inner-force
    // level too low, 3 too little inner force, 4 weapon does not fit,
    // 5 wounded, 6 level gained; -1 for a slot that does not exist.
    static int PracticeSkill(int slot);

    // --- Cultivation ---
    // One step of inner-force (magic) cultivation: 0 progress, 1 no skill of
    // the kind in use, 2 no base skill, 3 the maximum is at its ceiling.
    static int SitCrosslegged();
    static int MingSi();
    // Heals wounds (breathes life back) with inner force; returns the message.
    static std::string LIAOSHANG();
    static std::string XIQI();

    // --- Skills in use ---
    // Base skills 0..9 are never put into use.
    static void UseSkill(int skill, int kind);
    static void UnUseSkill(int kind);

    // --- Lists for the menus ---
    // Sets every ShowList entry to {255, 255}.
    static void ClearShowList();
    // Goods of one inventory tab after slot after into ShowList as
    // {slot, worn}; other goods count as books. 0 when none, else first slot
    // x 256 + count.
    static int SearchGoodsList(int after, int kind);
    // Unworn goods as {goods, count} for selling; returns their count.
    static int LoadAllGoods();
    // A person's wares as {goods, 0}; 0 for a person without wares.
    static int LoadAllNPCSellGoods(int npc);
    // Skills of one kind after slot after into ShowList; parry also lists the
    // unarmed and weapon specials. 0 when none, else first slot x 256 + count.
    static int SearchSkillList(int after, int kind);
    // The unarmed, weapon and lightness skills in use with a level into
    // LearnSkills; returns their count.
    static int SearchSelfCultureSkills();

    // The penalty of a lost fight, then the death pages.
    static void Death();
};
