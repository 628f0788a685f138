#pragma once

#include "data/StoryWords.h"
#include "data/VCore.h"

// Five consecutive words of VCore::RamStory that describe one errand:
// {target, active, done, claimable, reward}. A view, so the words themselves
// stay where every part of the game reads them.
class ErrandRecord {
  public:
    static ErrandRecord Visit() { return ErrandRecord(RamWord::VisitErrand); }
    static ErrandRecord Fetch() { return ErrandRecord(RamWord::FetchErrand); }
    static ErrandRecord Kill() { return ErrandRecord(RamWord::KillErrand); }

    int& Target() const { return word(0); }  // person or goods number
    int& Active() const { return word(1); }
    int& Done() const { return word(2); }
    int& Claimable() const { return word(3); }
    int& Reward() const { return word(4); }

    // Sets all five words to 0.
    void Clear() const {
        for (int i = 0; i < 5; ++i) word(i) = 0;
    }
    // Back to idle once paid. The reward word stays: the bounty on an
    // overdue villain later adds it to its own payment.
    void ClearKeepingReward() const {
        for (int i = 0; i < 4; ++i) word(i) = 0;
    }

  private:
    explicit ErrandRecord(int firstWord) : first_(firstWord) {}
    int& word(int i) const { return VCore::RamStory[first_ + i]; }

    int first_;
};
