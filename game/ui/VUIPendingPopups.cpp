// Pop-ups whose screens come with the dialog toolkit; until then they show nothing.
#include "ui/VUI.h"

void VUI::ShowBottomInfo(const std::string& /*text*/) {}
void VUI::ShowLoading(const std::string& /*title*/) {}
void VUI::HideLoading() {}
