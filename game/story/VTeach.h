#pragma once

#include <string>

#include "data/ResultCallback.h"

// Apprenticeship: a sect master tests the player who asks to be taken and
// either refuses him with one text or takes him into his sect at once.
class VTeach {
  public:
    // Called when the own dialog layer closes; a new dialog replaces it only
    // with a callback that is not empty.
    static ResultCallback dialogCallback;
    // The hermit's answer to a player with too little experience.
    static const std::string duxing;

    // The person menu's apprentice button.
    static void BegTeacher(int npc);
    // A skill's level with half the level of its base skill.
    static int GetSkillLevel(int skill, int baseSkill);
    // Numbered text id, names filled, in a plain text dialog.
    static void showBegDialog(int id);
    // The same text in a dialog layer of its own that reports -1 through
    // dialogCallback when tapped away; it plays no sound.
    static void showBegDialog(int id, const ResultCallback& cb);

    static void Reset();
};
