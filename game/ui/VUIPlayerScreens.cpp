/*
 * Zeroes the four static indices that outlive the object and skills screens.
 */
#include "ui/VUI.h"

void VUI::ResetPlayerScreens() {
    playerObjectIndex = playerObjectOptionIndex = 0;
    playerSkillIndex = playerSkillOptionIndex = 0;
}
