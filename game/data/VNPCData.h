#pragma once

#include <string>

#include "data/NPCPropertyRow.h"
#include "data/VNPC.h"

// The live people tables, which battles and the bounty errand change, with
// the helpers that load a person for battle, teach and revive.
class VNPCData {
  public:
    static constexpr int SellsWords = 16;
    // Word 0 of a shop row for a person without a shop.
    static constexpr int NoShop = 255;

    static NPCPropertyRow NPCMapProperty[VNPC::Count];
    static int NPCGoods[VNPC::Count][VNPC::GoodsPerPerson];
    static int NPCSkills[VNPC::Count][VNPC::SkillWords];
    // Word 0 the count of wares (255 no shop, 0 buys only), then goods numbers.
    static const int NPCSells[VNPC::Count][SellsWords];
    static std::string name[VNPC::Count];

    // Copies the person's pristine row and goods back into the live tables.
    static void Reload(int npc);
    // Fills VBattle::NPCUsedGoods with what the person wears and wields.
    static void GetNPCUsedGoods(int npc);
    // Fills VBattle::NPCUsedSkills by kind; reads the weapon that
    // GetNPCUsedGoods put into entry 15.
    static void GetNPCUsedSkills(int npc);
    static int GetNPCSkillLevel(int npc, int skill);
    // Copies the person's pairs into VPlayer::LearnSkills; returns their count.
    static int LoadNPCTeachSkills(int npc);

    // Every live people table and name back to its program-start state.
    static void Reset();

    // Persons 0..178 have a description; the villain's slot 179 has none.
    static constexpr int ScriptCount = VNPC::Count - 1;
    // Start offsets of the person descriptions in "default/1.bin"; generated.
    static const int NPCScriptPos[ScriptCount + 1];
    // The person's description; empty for 179 and numbers out of range.
    static std::string GetScript(int npc);
};
