#pragma once

// The story words shared by every part of the game. SaveStory is saved with
// the game; RamStory lives only while the program runs. The meaning of each
// word is in data/StoryWords.h.
class VCore {
  public:
    static constexpr int StoryWords = 40;

    static int SaveStory[StoryWords];
    static int RamStory[StoryWords];

    // Both arrays back to 0, as at program start.
    static void Reset();

    // Whether this person stops the map from scrolling past him.
    static bool CouldNotGo(int person);
};
