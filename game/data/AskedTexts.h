#pragma once

// The numbered texts the game asks for, by text file, with who asks. Callers
// take their numbers from here and the content test checks that each of
// them has a text; whoever adds a caller adds its rows.
namespace asked_texts {

// The six scrambled text files, in file order.
enum class TextFile { Goods = 0, People = 1, Moves = 2, Tricks = 3, Harm = 4, Dialog = 5 };

struct Range {
    TextFile file;
    int first;
    int last;  // inclusive
    const char* asker;
};

// Numbers that callers name on their own.
inline constexpr int kNoHarmMove = 247;      // move text: a blow or spell that did nothing
inline constexpr int kStunnedTurn = 99;      // special-move text: the stunned side loses its turn
inline constexpr int kShadowNullify = 101;   // special-move text: a blow lands on the shadow clone
inline constexpr int kFailedEscape = 36;     // harm text: the escape failed
inline constexpr int kVisitGreeting = 5;     // dialog: the visited person's greeting
inline constexpr int kFirstDeathPage = 112;  // dialog: the death pages 112..122
inline constexpr int kLastDeathPage = 122;
inline constexpr int kAltarMapGift = 158;  // dialog: the village head's gift of the first altar map
inline constexpr int kPathChoice = 197;    // dialog: the four-way page of the hidden path

inline constexpr Range kAll[] = {
    {TextFile::Goods, 1, 76, "goods descriptions"},
    {TextFile::Goods, 78, 78, "goods descriptions (made gear)"},
    {TextFile::People, 0, 178, "person descriptions"},
    // 98..100 and 239..241 belong to no skill and no special move.
    {TextFile::Moves, 0, 97, "moves of the skills and special moves"},
    {TextFile::Moves, 101, 238, "moves of the skills and special moves"},
    {TextFile::Moves, 242, 252, "base staff, common dodges, parries"},
    {TextFile::Tricks, 0, 2, "special moves 23, 24, 36"},
    {TextFile::Tricks, 4, 5, "special moves 6, 7, 8"},
    {TextFile::Tricks, 8, 21, "special moves 0, 1, 2, 7, 25, 26, 27"},
    {TextFile::Tricks, 23, 35, "special moves 29 to 31, 33 to 35"},
    {TextFile::Tricks, 37, 53, "special moves 3, 4, 5, 10, 29, 32, 38"},
    {TextFile::Tricks, 55, 98, "special move 9, spells 11 to 22, special move 37"},
    {TextFile::Tricks, kStunnedTurn, kStunnedTurn, "stunned turn"},
    {TextFile::Tricks, kShadowNullify, kShadowNullify, "special move 26's nullify"},
    {TextFile::Harm, 0, 34, "harm of a blow"},
    {TextFile::Harm, kFailedEscape, kFailedEscape, "failed escape"},
    {TextFile::Harm, 37, 57, "life states"},
    {TextFile::Dialog, 0, 4, "common talk"},
    {TextFile::Dialog, kVisitGreeting, kVisitGreeting, "visit errand"},
    {TextFile::Dialog, 6, 9, "shop, lessons, other sect"},
    {TextFile::Dialog, 10, 11, "master's follow-ups"},
    {TextFile::Dialog, 12, 20, "delivery job"},
    {TextFile::Dialog, 21, 23, "snake gallbladder, money for luck"},
    {TextFile::Dialog, 24, 28, "persons 0 and 1"},
    {TextFile::Dialog, 30, 35, "barters of persons 4 and 19"},
    {TextFile::Dialog, 36, 38, "person 27"},
    {TextFile::Dialog, 39, 39, "person 28"},
    {TextFile::Dialog, 40, 42, "barter of person 29"},
    {TextFile::Dialog, 44, 44, "person 34"},
    {TextFile::Dialog, 45, 51, "barters of persons 36 and 46"},
    {TextFile::Dialog, 53, 53, "person 64"},
    {TextFile::Dialog, 54, 57, "barter of person 67"},
    {TextFile::Dialog, 58, 58, "person 85"},
    {TextFile::Dialog, 59, 67, "barters of persons 89 and 63"},
    {TextFile::Dialog, 68, 70, "persons 8, 10, 18"},
    {TextFile::Dialog, 72, 72, "person 26"},
    {TextFile::Dialog, 74, 76, "persons 37, 52, 111"},
    {TextFile::Dialog, 78, 87, "hidden path"},
    {TextFile::Dialog, 88, 96, "swordsmith's exam"},
    {TextFile::Dialog, 97, 100, "forging"},
    {TextFile::Dialog, 102, 102, "forging"},
    {TextFile::Dialog, 104, 105, "forging"},
    {TextFile::Dialog, 107, 108, "forging"},
    {TextFile::Dialog, 109, 109, "swordsmith's exam"},
    {TextFile::Dialog, 110, 111, "training games"},
    {TextFile::Dialog, kFirstDeathPage, kLastDeathPage, "death pages"},
    {TextFile::Dialog, 123, 136, "work places"},
    {TextFile::Dialog, 137, 144, "fishing"},
    {TextFile::Dialog, 145, 157, "masters"},
    {TextFile::Dialog, kAltarMapGift, kAltarMapGift, "visit errand's gift"},
    {TextFile::Dialog, 159, 168, "masters"},
    {TextFile::Dialog, 170, 172, "masters"},
    {TextFile::Dialog, 174, 176, "masters"},
    {TextFile::Dialog, 178, 194, "masters"},
    {TextFile::Dialog, 195, 196, "swordsmith's exam"},
    {TextFile::Dialog, kPathChoice, kPathChoice, "hidden path"},
};

// The dialog texts whose "$o" and "$n" their callers fill: common talk, the
// masters' texts and follow-ups, and the one-line texts of persons 8, 10,
// 18, 26, 28, 34, 37, 52, 64, 85 and 111. Every other dialog text is shown
// as it stands.
inline constexpr Range kFilledDialogs[] = {
    {TextFile::Dialog, 0, 4, "common talk"},           {TextFile::Dialog, 10, 11, "master's follow-ups"},
    {TextFile::Dialog, 39, 39, "person 28"},           {TextFile::Dialog, 44, 44, "person 34"},
    {TextFile::Dialog, 53, 53, "person 64"},           {TextFile::Dialog, 58, 58, "person 85"},
    {TextFile::Dialog, 68, 70, "persons 8, 10, 18"},   {TextFile::Dialog, 72, 72, "person 26"},
    {TextFile::Dialog, 74, 76, "persons 37, 52, 111"}, {TextFile::Dialog, 145, 157, "masters"},
    {TextFile::Dialog, 159, 194, "masters"},
};

}  // namespace asked_texts
