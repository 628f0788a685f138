#pragma once

// Word numbers of VCore::SaveStory (saved with the game).
namespace SaveWord {
constexpr int ExtraBlow = 0;        // one extra blow in one special move
constexpr int HallQuest = 1;        // number 1..8 of the sect hall beaten last, 0 before
constexpr int SmithExamPassed = 2;  // the swordsmith's exam
constexpr int ForgingExp = 3;       // experience at the last forging order
constexpr int ForgingOrdered = 4;
constexpr int ForgingClass = 5;  // weapon class of the ordered weapon
constexpr int MazePathFound = 6;
constexpr int ForgedLevel = 7;  // 1..50
constexpr int ForgingCode = 8;  // form x 256 + grade, or 24..36, or 0
constexpr int ForgedExists = 9;
constexpr int Rebirths = 10;  // 0..5
constexpr int LooksRolled = 11;
constexpr int LeftSect = 12;
constexpr int PillsTaken = 13;  // counted up to 10000
constexpr int SaveMark = 14;    // -1 after every save, read by nothing
}  // namespace SaveWord

// Word numbers of VCore::RamStory (lost when the program ends).
namespace RamWord {
// The roaming villain of the bounty errand.
constexpr int BountyActive = 0;
constexpr int BountySeries = 1;  // bounties issued in the current series
constexpr int BountyRegion = 2;
constexpr int BountyExp = 3;  // reward: experience
constexpr int BountyPotential = 4;
constexpr int BountyAge = 5;      // the villain's age in seconds
constexpr int BountyMapCode = 6;  // the map code it covers
constexpr int BountySeriesFlag = 34;
// First words of the three errand records (see ErrandRecord).
constexpr int VisitErrand = 8;
constexpr int FetchErrand = 13;
constexpr int KillErrand = 18;
constexpr int OddJobs = 23;            // 23 and 24; 23 the kind: 0 sweeping, 1 water, 2 wood
constexpr int OddJobPending = 24;      // 1 until the job is done at its work place
constexpr int DeliveryJob = 25;        // 25..29; 25 is 1 while the player carries the stones
constexpr int Deliveries = 26;         // deliveries taken so far
constexpr int DeliveryExp = 27;        // experience paid for the next delivery
constexpr int DeliveryPotential = 28;  // potential paid for the next delivery
constexpr int StoryTimer = 29;         // seconds since the last delivery was taken; the world tick adds 5
constexpr int SaveCounter = 30;        // seconds counted toward saving
constexpr int AgeClock = 31;           // ticks toward the next step of VPlayer::Time
constexpr int RegenClock = 33;         // regeneration outside battles
}  // namespace RamWord
