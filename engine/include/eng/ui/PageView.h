#pragma once

#include <functional>
#include <vector>

#include "eng/ui/Widget.h"

namespace eng::ui {

enum class PageViewEventType { Turning };

// Pages side by side, one shown at a time, turned by a sideways swipe or by
// code. Every scrollToPage raises the page-turn event, also when called from
// code and also for the page already shown; a swipe raises it when it turns
// the page. The view takes every touch that lands on it, pages included, so
// a swipe never reaches what lies beneath.
class PageView : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::PageView;
    using EventCallback = std::function<void(PageView* sender, PageViewEventType type)>;

    static Ptr<PageView> create() { return eng::create<PageView>(); }
    bool init() override;
    WidgetType widgetType() const override { return kType; }

    // The page keeps the place it stands at when added as its place within
    // its own slot, so a page can sit inset in the view.
    void addPage(Widget* page);
    void removeAllPages();
    // Null when there is no page at that index.
    Widget* getPage(int index) const;
    int pageCount() const { return int(pages_.size()); }

    // An index outside the pages does nothing.
    void scrollToPage(int index);
    // -1 while there are no pages.
    int getCurrentPageIndex() const { return current_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setContentSize(const Size& size) override;

    // A swipe longer than this part of the view's width turns the page.
    static constexpr float kTurnFraction = 0.15f;

  protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouch(TouchEventType type, Widget* sender, const Touch& touch) override;

  private:
    void layoutPages(float dragX = 0);
    void startSwipe(const Touch& touch);
    void endSwipe(const Touch& touch);
    void raise();

    std::vector<Ptr<Widget>> pages_;
    std::vector<Vec2> places_;  // each page's place within its slot
    EventCallback eventCallback_;
    int current_ = -1;
    bool swiping_ = false;
    float swipeStartX_ = 0;
};

}  // namespace eng::ui
