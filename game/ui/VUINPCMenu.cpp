// The person menu's entry points; the menu itself shows nothing yet.
#include "ui/VUI.h"

int VUI::NPCID = 0;
std::string VUI::NPCName;
int VUI::NPCPIC = 0;
int VUI::NPCMenuX = 0;
int VUI::NPCTileIndex = -1;

void VUI::CreateNPCLastItem(int) {}

void VUI::DoNPCMenu() {}

void VUI::ResetNPCMenu() {
    NPCID = 0;
    NPCName.clear();
    NPCPIC = 0;
    NPCMenuX = 0;
    NPCTileIndex = -1;
}
