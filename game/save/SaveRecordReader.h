#pragma once

#include <string>

// What became of a record text the server sent back.
enum class RecordLoad {
    Applied,     // the player's state is the record's
    Unreadable,  // empty, short or out of range: nothing changed
    GameEnded,   // failed the sum, name or attribute check: the game is closing
};

// Checks a record text and, when it passes, stores it into the player's
// state and the saved story words. Nothing is stored unless every check passes.
RecordLoad LoadSaveRecord(const std::string& text);
