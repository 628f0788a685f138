#pragma once

#include <string>

#include "data/ResultCallback.h"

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

    // The errands' texts: "o" stands for a person's or goods' name, "m" for
    // an area name.
    static const std::string already;
    static const std::string newbadman;
    static const std::string pause;
    static const std::string well;
    static const std::string cat;
    static const std::string hg;
    static const std::string visitsb;
    static const std::string alvisit;
    static const std::string goforprize;
    static const std::string scgoods;
    static const std::string alsc;
    static const std::string kill;
    static const std::string alkill;
    static const std::string godo;
    // The roaming villain's family and given names.
    static const std::string FirstName[8];
    static const std::string LastName[8];

    // The person menu's talk button.
    static void Talkto(int npc);
    // One of the five common texts, picked by the dice.
    static void CommonTalk();
    // The scripted story of a person whose talk selector is -1.
    static void DealStorys(int npc);
    // The odd-job giver.
    static void DoWorks();
    // The three odd jobs by kind, and what the giver says.
    static const std::string works[3];
    static const std::string gowork;
    static const std::string nowork;
    static const std::string overexp;

    // The inventory slot offered in the running barter.
    static int _dealstory1;

    // Callbacks of the stories that other parts of the game name.
    static void onDeliveryDone(int result);
    static void onRebirthConfirmed(int result);
    static void onRebirthPointsDesigned(int result);
    static void onLeaveSectConfirmed(int result);

    // Shows text with every "o" replaced by name.
    static void saysomebody(const std::string& text, const std::string& name);

    // The errand givers: the bounty (person 2), visit (5), fetch (9) and
    // kill (25), and the prize giver (30) who pays the last three.
    static void Badman();
    static void Visitman();
    static void SearchGoods();
    static void KillNpc();
    static void GivePrize();
    // Shows text with "o" as the villain's name and "m" as his area.
    static void saybadmanDialog(const std::string& text);

    // Numbered text id with "$o" filled by VUI::NPCName and "$n" by
    // VPlayer::Name.
    static std::string FilledDialog(int id);
    // The same fill on a text. Names are put in as they stand: a "$o" or
    // "$n" inside a name is never filled again.
    static std::string FillNames(const std::string& text);
};
