#pragma once

#include <string>

// What a person says when the player talks to him: a pending visit's
// arrival, his one fixed text, common talk or his scripted story, and the
// text helpers the stories share.
class VTalk {
  public:
    // Appended to every yes/no question of the stories.
    static const std::string confirm;
    // The head of a reward text and the units after its amounts.
    static const std::string prize;
    static const std::string pExp;
    static const std::string pSkp;

    // The person menu's talk button.
    static void Talkto(int npc);
    // One of the five common texts, picked by the dice.
    static void CommonTalk();
    // The scripted story of a person whose talk selector is -1.
    static void DealStorys(int npc);
    // Shows text with every "o" replaced by name.
    static void saysomebody(const std::string& text, const std::string& name);

    // Numbered text id with "$o" filled by VUI::NPCName and "$n" by
    // VPlayer::Name.
    static std::string FilledDialog(int id);
    // The same fill on a text. Names are put in as they stand: a "$o" or
    // "$n" inside a name is never filled again.
    static std::string FillNames(const std::string& text);
};
