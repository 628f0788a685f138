// Giving the map's main menu its buttons back when one of its screens closes.
#include <string>

#include "eng/ui/Button.h"
#include "ui/LayoutNodes.h"
#include "ui/MainMenuNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

void VUI::EnableMainMenu() {
    eng::Node* menu = popup::Oldest(mainmenu::kLayer);
    // Gone, or sliding away after a tap beside it: it takes nothing more.
    if (!menu || menu->getTag() == mainmenu::kClosingTag) return;
    for (const char* name : mainmenu::kButtons) {
        auto& button = LayoutNodes::Get<eng::ui::Button>(menu, std::string(mainmenu::kPanel) + "/" + name);
        button.setBright(true);
        button.setTouchEnabled(true);
    }
}
