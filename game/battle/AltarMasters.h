#pragma once

// The eight altar masters and what beating each of them gives.
struct AltarMaster {
    int person;
    int altarMap;  // goods number of the master's altar map, taken when carried
    int exp;
    int maxForce;
    int money;
    int skillLevels;   // added to every learned skill
    const char* text;  // the reward as the notice lists it
    int hallWord;      // the value of the hall word of the saved story
};

namespace altar {
inline constexpr int kMasters = 8;
extern const AltarMaster kMaster[kMasters];
// The master's row; nullptr for anyone else.
const AltarMaster* Find(int person);
}  // namespace altar
