#pragma once

// The swordsmith's exam: four spars, each with a borrowed weapon.
struct ExamBout {
    int weapon;             // goods number lent for the bout
    int lead;               // text before the bout
    const char* complaint;  // said when the bout is won with another weapon
};

constexpr ExamBout kExamBouts[] = {
    {11, 90, "莫邪哼了一声：我们考的是刀，你这算什么"},
    {17, 91, "莫邪哼了一声：我们考的是剑，你这算什么"},
    {21, 92, "莫邪哼了一声：我们考的是杖，你这算什么"},
    {22, 93, "莫邪哼了一声：我们考的是鞭，你这算什么"},
};
