/*
 * Maps a person's number to the story that person tells. Some stories are free functions in
 * Stories, others are members of VTalk, and both kinds are started the same way, with nothing
 * returned to the caller. Handlers that serve several persons receive the number; the others need
 * none.
 */
#include "story/Stories.h"
#include "story/VTalk.h"

// One case per scripted person; every other number does nothing.
void VTalk::DealStorys(int npc) {
    // A new person needs a case of their own that ends in break, or the talk would run on into the
    // next person's story.
    switch (npc) {
        case 0:
        case 27:
        case 157:
            Stories::SayLine(npc);
            break;
        case 1:
            Stories::SugarGourds();
            break;
        case 2:
            Badman();
            break;
        case 4:
        case 19:
        case 29:
        case 36:
        case 46:
        case 63:
        case 67:
        case 89:
            Stories::Barter(npc);
            break;
        case 5:
            Visitman();
            break;
        case 6:
            Stories::LeaveSect();
            break;
        case 9:
            SearchGoods();
            break;
        case 13:
            Stories::GiveStones();
            break;
        case 14:
            Stories::TakeStones();
            break;
        case 24:
            DoWorks();
            break;
        case 25:
            KillNpc();
            break;
        case 30:
            GivePrize();
            break;
        case 110:
            Stories::Gallbladder();
            break;
        case 136:
            Stories::LuckForMoney();
            break;
        case 145:
            Stories::SmithExam();
            break;
        case 156:
            Stories::Rebirth();
            break;
        default:
            break;
    }
}
