#pragma once

#include <string>
#include <vector>

// Shared utility functions of the game.
class V {
  public:
    // A copy of text with every occurrence of key replaced by value; the
    // search goes on after each inserted value, so a value holding the key is
    // not replaced again. An empty key leaves the text as it is.
    static std::string replace(const std::string& text, const std::string& key, const std::string& value);

    // Appends to out the pieces of text between runs of delimiter characters.
    // A leading delimiter gives an empty first piece, trailing ones give no
    // empty last piece, and an empty text gives one empty piece.
    static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);

    // Asks the engine to end its main loop: the application closes after the
    // current frame, and the caller's remaining statements still run.
    static void ExitGame();

    // The key of each scrambled text file "default/0.bin" .. "default/5.bin";
    // only the low 8 bits count. Generated together with the files.
    static const int decodes[6];
};
