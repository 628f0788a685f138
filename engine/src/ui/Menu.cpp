/*
 * Turns a touch into the activation of one picture item. The listener built in init picks the item
 * under the finger when a touch begins and keeps it in held_ while the highlight follows the
 * finger. A release activates it only if it still lands on the item, and a cancelled touch just
 * drops it.
 */
#include "eng/ui/Menu.h"

#include "eng/Touch.h"
#include "eng/texture/TextureCache.h"

namespace eng::ui {

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                         Callback callback) {
    auto item = eng::create<MenuItemImage>();
    if (!item) return nullptr;
    item->normal_ = normal;
    item->pressed_ = pressed;
    item->callback_ = std::move(callback);
    item->texture_ = TextureCache::shared().get(normal);
    item->setContentSize(textureSize(item->texture_));
    // Items are placed by their centre.
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    return item;
}

void MenuItemImage::activate() {
    if (!callback_) return;
    // The callback may replace callback_ or release the last reference to this item, so a copy
    // runs while alive holds the item.
    auto alive = keepAlive(this);
    Callback callback = callback_;
    callback(this);
}

Ptr<Menu> Menu::create(MenuItemImage* item) {
    auto menu = eng::create<Menu>();
    if (menu && item) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    listener_ = TouchListener::create(true);
    listener_->onBegan = [this](const Touch& t) {
        if (!reacts()) return false;
        // The owning pointer keeps the item valid if it is removed from the menu during the touch.
        held_ = Ptr<MenuItemImage>(itemAt(t.location));
        if (!held_) return false;
        held_->select(true);
        return true;
    };
    listener_->onMoved = [this](const Touch& t) {
        if (held_) held_->select(held_->hitTest(t.location));
    };
    listener_->onEnded = [this](const Touch& t) {
        auto alive = keepAlive(this);
        Ptr<MenuItemImage> item = held_;
        // Emptied before the callback runs, so nothing of this touch is left on the menu whatever
        // the callback does.
        held_.reset();
        if (!item) return;
        item->select(false);
        // The press is dropped if the item has since left this menu or been disabled, or if the
        // menu no longer reacts.
        if (item->getParent() == this && reacts() && item->isEnabled() && item->hitTest(t.location))
            item->activate();
    };
    listener_->onCancelled = [this](const Touch&) {
        if (held_) held_->select(false);
        held_.reset();
    };
    addTouchListener(listener_);
    return true;
}

void Menu::addItem(MenuItemImage* item) {
    if (item) addChild(item);
}

bool Menu::reacts() const {
    if (!enabled_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(const Vec2& world) const {
    // Top-most first: the last child is drawn last.
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

}  // namespace eng::ui
