#pragma once

// One action of a battle as a list of changes, built first and played back
// after: a header, then up to 74 triples {side, word, value}.
struct BattleMsg {
    static constexpr int Words = 256;
    // Index of the first triple.
    static constexpr int Head = 32;
    static constexpr int TripleInts = Words - Head;

    static constexpr int Count = 0;     // value ints in the triple area
    static constexpr int Checksum = 1;  // 0 for an empty record
    static constexpr int Side = 2;      // the acting side
    static constexpr int BodyPart = 3;
    // Three text calls {kind, id, count}, one before and two after the triples.
    static constexpr int CallBefore = 4;
    static constexpr int CallAfter1 = 7;
    static constexpr int CallAfter2 = 10;
    static constexpr int Trick = 13;  // the special move of the action

    int word[Words];

    int& operator[](int i) { return word[i]; }
    const int& operator[](int i) const { return word[i]; }
};
