#pragma once

#include <functional>
#include <string>

// The scripted stories that VTalk::DealStorys hands persons to, one file
// per story or group.
namespace Stories {

// Asks text with the yes/no suffix; only a confirm runs onConfirm.
void Ask(const std::string& text, std::function<void()> onConfirm);
// The same with a numbered text.
void Ask(int id, std::function<void()> onConfirm);

// Persons 0, 27 and 157: a random or a fixed line.
void SayLine(int npc);
// The barters of persons 4, 19, 29, 36, 46, 63, 67 and 89.
void Barter(int npc);
// Person 1 trades two sugar gourds for reading glasses.
void SugarGourds();
// The delivery job: person 13 gives the stones, person 14 takes them.
void GiveStones();
void TakeStones();
// Person 145: the swordsmith's exam.
void SmithExam();
// Person 156.
void Rebirth();
// Person 6.
void LeaveSect();
// Person 136.
void LuckForMoney();
// Person 110: the snake gallbladder.
void Gallbladder();

}  // namespace Stories
