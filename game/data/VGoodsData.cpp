#include "data/VGoodsData.h"

namespace {
// Program-start form of the forged-weapon row and name, which forging rewrites.
constexpr int kForgedWeaponRow[VGoodsData::Columns] = {2, 0, 0, 0, 0, 0, 100};
constexpr const char* kForgedWeaponName = "自制武器";
}  // namespace

void VGoodsData::Reset() {
    for (int c = 0; c < Columns; ++c) GoodsProperty[ForgedWeapon][c] = kForgedWeaponRow[c];
    GoodsName[ForgedWeapon] = kForgedWeaponName;
}
