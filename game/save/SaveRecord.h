#pragma once

#include <array>
#include <cstdint>

// A saved game: 350 integers, sent to the game server as "%d," text.
constexpr int SaveRecordSize = 350;
using SaveRecord = std::array<std::int32_t, SaveRecordSize>;

// Where each part of the player's state stands in the record.
namespace RecordPos {
constexpr int Sum = 0;     // wrapping sum of positions 1..249
constexpr int Screen = 1;  // 1280, 720, 3
constexpr int Name = 4;
constexpr int NameBytes = 6;
constexpr int Members = 10;  // Sex .. Roleno, see RecordMembers
constexpr int MemberCount = 30;
constexpr int NowMPAgain = 23;
constexpr int pBILI = 29;
constexpr int pMINJIE = 30;
constexpr int pWUXING = 31;
constexpr int pGENGU = 32;
constexpr int Appearance = 35;
constexpr int Roleno = 39;
constexpr int UsedSkills = 40;
constexpr int GeneralComment = 48;
constexpr int Looks = 49;
constexpr int Skills = 50;      // 32 slots x 5
constexpr int SaveStory = 210;  // 40 words
constexpr int SumLast = 249;
constexpr int Goods = 250;  // 32 slots x 3
constexpr int Reserved = 346;
}  // namespace RecordPos

// The wrapping 32-bit sum of positions 1..249 that position 0 holds.
std::int32_t RecordSum(const SaveRecord& record);
