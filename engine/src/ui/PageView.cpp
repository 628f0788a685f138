/*
 * Shows one page of a horizontal row at a time and turns by at most one page per swipe. A swipe
 * comes from touches on the view itself or, through interceptTouch, from touches on a widget
 * inside it; both use startSwipe, layoutPages with the drag distance, and endSwipe. pages_ and
 * places_ run in parallel by index, so they must grow and empty together.
 */
#include "eng/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

bool PageView::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

void PageView::addPage(Widget* page) {
    if (!page) return;
    // Saved before layoutPages overwrites it: the page's own position becomes its offset inside
    // its slot.
    places_.push_back(page->getPosition());
    addChild(page);
    pages_.push_back(Ptr<Widget>(page));
    if (current_ < 0) current_ = 0;
    layoutPages();
}

void PageView::removeAllPages() {
    // Moved out first, so both lists are already empty and in step while the children are removed.
    auto pages = std::move(pages_);
    pages_.clear();
    places_.clear();
    for (const auto& page : pages)
        if (page->getParent() == this) removeChild(page.get());
    current_ = -1;
}

Widget* PageView::getPage(int index) const {
    if (index < 0 || index >= int(pages_.size())) return nullptr;
    return pages_[std::size_t(index)].get();
}

// An index without a page is ignored. Asking for the current page still lays out and raises the
// event.
void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    current_ = index;
    layoutPages();
    raise();
}

void PageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutPages();
}

// Page i's slot stands i widths to the right of the view's origin, shifted
// so the current page's slot fills the view; a running swipe drags them all.
void PageView::layoutPages(float dragX) {
    const float width = getContentSize().width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_[i].get();
        const Vec2& a = page->getAnchorPoint();
        const Size& s = page->getContentSize();
        const Vec2& place = places_[i];
        // With width 400, current_ 1 and dragX -30, page 2's slot starts at 1 * 400 - 30 = 370.
        // The cast to int lets pages before the current one get a negative slot.
        page->setPosition(float(int(i) - current_) * width + dragX + a.x * s.width + place.x,
                          a.y * s.height + place.y);
    }
}

void PageView::raise() {
    if (!eventCallback_) return;
    auto alive = keepAlive(this);
    EventCallback callback = eventCallback_;
    callback(this, PageViewEventType::Turning);
}

void PageView::startSwipe(const Touch& touch) {
    swiping_ = true;
    swipeStartX_ = touch.location.x;
}

void PageView::endSwipe(const Touch& touch) {
    if (!swiping_) return;
    swiping_ = false;
    const float dx = touch.location.x - swipeStartX_;
    const float needed = getContentSize().width * kTurnFraction;
    int target = current_;
    // Dragging left gives a negative dx and brings the next page. A swipe of exactly the needed
    // distance, or one past the first or last page, snaps back.
    if (dx < -needed && current_ + 1 < pageCount()) target = current_ + 1;
    if (dx > needed && current_ > 0) target = current_ - 1;
    if (target != current_) {
        scrollToPage(target);
    } else {
        layoutPages();
    }
}

bool PageView::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    startSwipe(touch);
    return true;
}

void PageView::onTouchMoved(const Touch& touch) {
    // The base method runs callbacks that may release this view, and the layout below still needs
    // it.
    auto alive = keepAlive(this);
    Widget::onTouchMoved(touch);
    if (swiping_) layoutPages(touch.location.x - swipeStartX_);
}

void PageView::onTouchEnded(const Touch& touch) {
    auto alive = keepAlive(this);
    Widget::onTouchEnded(touch);
    endSwipe(touch);
}

void PageView::onTouchCancelled(const Touch& touch) {
    auto alive = keepAlive(this);
    Widget::onTouchCancelled(touch);
    swiping_ = false;
    layoutPages();
}

void PageView::interceptTouch(TouchEventType type, Widget* sender, const Touch& touch) {
    auto alive = keepAlive(this);
    switch (type) {
        case TouchEventType::Began:
            startSwipe(touch);
            break;
        case TouchEventType::Moved:
            if (!swiping_) break;
            // Half the turning distance already takes the press from the child, so its release
            // reports Canceled and not a click, even when the swipe is too short to turn the page.
            if (std::abs(touch.location.x - swipeStartX_) > getContentSize().width * kTurnFraction / 2)
                sender->cancelPress();
            layoutPages(touch.location.x - swipeStartX_);
            break;
        case TouchEventType::Ended:
            endSwipe(touch);
            break;
        case TouchEventType::Canceled:
            swiping_ = false;
            layoutPages();
            break;
    }
}

}  // namespace eng::ui
