#pragma once

// One person's row of 32 words; words 17..31 are always 0. Battles read and
// write it by word number, so the names below are only for readability.
struct NPCPropertyRow {
    static constexpr int Words = 32;

    // Word 0: -1 a scripted story, above 0 the one dialog text the person
    // says, 0 common talk only.
    static constexpr int Talk = 0;
    // Word 1: 0..8 a sect, 255 a trader.
    static constexpr int Sect = 1;
    static constexpr int Age = 2;
    static constexpr int Exp = 3;
    static constexpr int PullPower = 4;
    static constexpr int Strength = 5;
    static constexpr int Agility = 6;
    static constexpr int Comprehension = 7;
    static constexpr int Constitution = 8;
    static constexpr int Hit = 9;
    static constexpr int Dodge = 10;
    static constexpr int Life = 11;
    static constexpr int WoundCap = 12;
    // Inner force, which is also the person's magic.
    static constexpr int Force = 13;
    static constexpr int MaxForce = 14;
    static constexpr int MaxLife = 15;
    static constexpr int Money = 16;

    static constexpr int Trader = 255;

    int word[Words];

    int& operator[](int i) { return word[i]; }
    const int& operator[](int i) const { return word[i]; }
};
