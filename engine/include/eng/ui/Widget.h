#pragma once

#include <functional>
#include <string>

#include "eng/Node.h"
#include "eng/Touch.h"
#include "eng/ui/WidgetType.h"

namespace eng::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// Base of every layout widget: a node that may take touches through the core
// dispatcher (asked in drawing order like any listener) and reports them as
// began, moved, ended (released on the widget) or canceled (released off it,
// or taken over by a scrolling parent).
//
// A widget reacts only while it is touch-enabled and it and all its
// ancestors are visible and no widget among them is disabled.
class Widget : public Node {
  public:
    static constexpr WidgetType kType = WidgetType::Node;
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    static Ptr<Widget> create() { return eng::create<Widget>(); }
    bool init() override;

    virtual WidgetType widgetType() const { return kType; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touches, nor do the widgets inside it.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Not bright: drawn dimmed (buttons show their disabled picture).
    virtual void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // Pressed look of a button, highlighted text of a label.
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    // Children are cut at the widget's rectangle, and cannot be touched
    // outside it.
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    // Touch-enabled, visible and enabled together with every ancestor.
    bool isInteractive() const;

    // Replaces the handler of this widget's touch events.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // The layout file this widget is the root of (for error messages).
    const std::string& layoutFile() const { return layoutFile_; }
    void setLayoutFile(const std::string& file) { layoutFile_ = file; }

    // A scrolling parent took the touch over: the release reports canceled.
    void cancelPress();

    // Inside the widget and inside every clipping ancestor.
    bool hitsAt(const Vec2& world) const;

  protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Touches of widgets inside this one, handed up so that lists and page
    // views can select rows and scroll while the row keeps the touch.
    virtual void interceptTouch(TouchEventType /*type*/, Widget* /*sender*/, const Touch& /*touch*/) {}
    // A released press that ended on the widget (after the Ended event).
    virtual void onReleased() {}

    void report(TouchEventType type);

  private:
    void handUp(TouchEventType type, const Touch& touch);

    TouchListenerPtr listener_;
    TouchCallback touchCallback_;
    std::string layoutFile_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool clipping_ = false;
    bool pressed_ = false;
    bool takenOver_ = false;
};

}  // namespace eng::ui
