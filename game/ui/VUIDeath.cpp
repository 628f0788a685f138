#include "ui/VUI.h"

// The death pages come with the dialog toolkit; until then nothing is shown.
void VUI::ShowPlayeDeath() {}
