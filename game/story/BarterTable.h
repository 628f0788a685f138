#pragma once

// The eight barters: who asks, which text opens, what is wanted and given.
struct BarterRow {
    int npc;
    int intro;     // the first intro text
    int percent;   // above 0: intro with this chance, else intro + 1
    int randomOf;  // above 1: intro + a draw below this
    int wants;
    int count;  // pieces wanted, all from one slot
    int gives;
    int offer;
    int closing;
};

constexpr BarterRow kBarters[] = {
    {4, 30, 0, 0, 5, 1, 12, 31, 32},   {19, 33, 0, 0, 74, 30, 33, 34, 35}, {29, 40, 0, 0, 40, 1, 43, 41, 42},
    {36, 45, 0, 0, 10, 1, 62, 46, 47}, {46, 48, 80, 0, 69, 1, 68, 50, 51}, {63, 64, 0, 2, 72, 1, 71, 66, 67},
    {67, 54, 0, 2, 29, 1, 28, 56, 57}, {89, 59, 0, 3, 2, 10, 70, 62, 63},
};
