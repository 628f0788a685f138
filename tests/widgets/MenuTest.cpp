/*
 * Puts one image item into a menu and checks that it acts on a release over it, shows its pressed
 * picture meanwhile and stays still when hidden or disabled.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/ui/Menu.h"

namespace {

using namespace eng::ui;

class ImageMenu : public WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        item = MenuItemImage::create("ui/menu.png", "ui/menu_down.png", [this](MenuItemImage*) { ++taps; });
        item->setPosition(1240, 680);  // centre; the picture is 80 x 80
        menu = Menu::create(item.get());
        // With the menu at the origin, the item's position is also its place on the screen, where
        // the tests tap.
        menu->setPosition(0, 0);
        scene->addChild(menu, 1);
    }
    eng::Ptr<MenuItemImage> item;
    eng::Ptr<Menu> menu;
    int taps = 0;
};

TEST_F(ImageMenu, ActsOnReleaseOnTheItem) {
    tk::touchBegan({1240, 680});
    EXPECT_EQ(item->currentImage(), "ui/menu_down.png");
    tk::touchEnded({1240, 680});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(item->currentImage(), "ui/menu.png");

    tk::touchBegan({1240, 680});
    tk::touchMoved({900, 300});
    tk::touchEnded({900, 300});
    EXPECT_EQ(taps, 1) << "released off the item";
}

TEST_F(ImageMenu, HiddenOrDisabledItemsDoNothing) {
    menu->setVisible(false);
    tk::tapAt({1240, 680});
    // Shown again before the item is disabled, so that each tap is stopped by one cause alone.
    menu->setVisible(true);
    item->setEnabled(false);
    tk::tapAt({1240, 680});
    EXPECT_EQ(taps, 0);
}

}  // namespace
