#pragma once

#include <functional>
#include <string>

#include "eng/Node.h"
#include "eng/texture/Texture.h"

namespace eng::ui {

// An image button for a Menu: normal and pressed pictures, and the call-back
// run when a touch that began on it is released on it.
class MenuItemImage : public Node {
  public:
    using Callback = std::function<void(MenuItemImage* sender)>;

    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& pressed,
                                     Callback callback);

    const std::string& normalImage() const { return normal_; }
    const std::string& pressedImage() const { return pressed_; }
    // The picture shown now: pressed while a touch holds the item.
    const std::string& currentImage() const { return selected_ && !pressed_.empty() ? pressed_ : normal_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    friend class Menu;
    void select(bool on) { selected_ = on; }
    void activate();

    std::string normal_;
    std::string pressed_;
    TexturePtr texture_;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// A node holding image buttons. It takes a touch that begins on one of its
// visible, enabled items; the item shows pressed while the finger is on it
// and acts when released on it.
class Menu : public Node {
  public:
    static Ptr<Menu> create(MenuItemImage* item = nullptr);
    bool init() override;

    void addItem(MenuItemImage* item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    MenuItemImage* itemAt(const Vec2& world) const;
    bool reacts() const;

    TouchListenerPtr listener_;
    Ptr<MenuItemImage> held_;  // the item a touch began on, while it lasts
    bool enabled_ = true;
};

}  // namespace eng::ui
