#pragma once

#include <string>

// The goods table: one row per goods number 0..91. Row 77 is the forged
// weapon, rebuilt at load, so the property table and the names stay writable.
class VGoodsData {
  public:
    static constexpr int Count = 92;
    static constexpr int Columns = 7;
    static constexpr int ForgedWeapon = 77;

    // Goods kinds (column 0).
    static constexpr int KindFood = 0;
    static constexpr int KindMedicine = 1;
    static constexpr int KindWeapon = 2;
    static constexpr int KindWearable = 3;
    static constexpr int KindBook = 4;
    static constexpr int KindOther = 5;

    // Column 0 kind, columns 1..5 read by kind, column 6 price.
    static int GoodsProperty[Count][Columns];
    // 1 for goods that stack in one inventory slot.
    static const int Splice[Count];
    static std::string GoodsName[Count];

    // True for a number that names a row of the table.
    static bool IsGoods(int goods) { return goods >= 0 && goods < Count; }
    // Column 1 of a wielded goods' row; 0 for no goods (0) or a number outside the table.
    static int WeaponClass(int goods) { return goods != 0 && IsGoods(goods) ? GoodsProperty[goods][1] : 0; }

    // Restores row 77 and its name to their program-start values.
    static void Reset();

    // Start offsets of the goods descriptions in "default/0.bin"; generated.
    static const int ObjectPos[Count + 1];
    // The goods' description; the forged weapon 77 gets a sentence with its
    // current name instead. Empty for a number outside 0..91.
    static std::string GetScript(int goods);
};
