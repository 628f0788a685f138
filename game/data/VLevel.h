#pragma once

#include <string>

// Small constant tables indexed by a level, grade, sect, region or page, the
// word tables that turn numbers into words, and the errand selections.
class VLevel {
  public:
    static constexpr int GoodsLevelCount = 91;
    static constexpr int NPCLevelCount = 150;
    static constexpr int BadManRegions = 9;
    static constexpr int BadManSlots = 20;
    static constexpr int Never = 255;

    // Figure numbers of the eight player looks.
    static const int RoleSet[8];
    // Map numbers of the towns of MapName.
    static const int Mapids[11];
    // Maps on which travel by lightness may start.
    static const int CanFlymapids[19];
    // Person templates of the roaming villain and the weapon each gets.
    static const int badman[20];
    static const int badmanwp[20];
    // Per region the maps where the villain may stand, ended by 0.
    static const int badmanmap[BadManRegions][BadManSlots];
    // Level from which a goods may be asked for (fetch errand); 255 never.
    static const int GoodsLevels[GoodsLevelCount];
    // Level from which a person may be named (kill errand); 255 never.
    static const int NPCLevels[NPCLevelCount];

    // Results of the two selections.
    static int SelectGoods[GoodsLevelCount];
    static int SelectNpcs[NPCLevelCount];

    // Word tables.
    static const std::string ValueLevel[52];
    static const std::string Performance[6];
    static const std::string BodyPart[16];
    static const std::string Group[9];
    static const std::string MapName[11];
    static const std::string FlyMapName[9];
    // Per looks grade: male word, female word.
    static const std::string LooksLevel[14][2];
    static const std::string WeaponLevel[50];
    static const std::string PostFix[37];

    // Lists every goods whose level is at most level into SelectGoods, in
    // ascending order; returns the count.
    static int SelectGoodsLevel(int level);
    // Same for persons into SelectNpcs.
    static int SelectNPC(int level);
    // Number of maps of the region before its first 0; 0 for an unknown region.
    static int GetBadManMapLength(int region);

    // Clears the selection results.
    static void Reset();
};
