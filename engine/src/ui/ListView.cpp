/*
 * Stacks rows from top to bottom, scrolls them by dragging and reports which row was picked.
 * Changes to rows, margin, size or scroll offset go through layoutRows, which clamps the scroll
 * and places the rows again. Touches on the list itself arrive in the onTouch methods, those on
 * widgets inside it in interceptTouch; both share drag and the state set when the touch began.
 */
#include "eng/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

bool ListView::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

void ListView::pushBackCustomItem(Widget* row) {
    insertCustomItem(row, int(rows_.size()));
}

void ListView::insertCustomItem(Widget* row, int index) {
    if (!row) return;
    // An index outside the range is clamped: with 3 rows, 10 appends and -1 inserts at the front.
    index = std::clamp(index, 0, int(rows_.size()));
    addChild(row);
    rows_.insert(rows_.begin() + index, Ptr<Widget>(row));
    layoutRows();
}

void ListView::removeItem(int index) {
    // This reference keeps the row alive after the erase below, for the parent check and
    // removeChild. An index out of range gives null and changes nothing.
    Ptr<Widget> row(getItem(index));
    if (!row) return;
    rows_.erase(rows_.begin() + index);
    if (selected_ == index) selected_ = -1;
    // Keeps the same row selected as the rows move up: with row 3 selected, removing row 1 makes
    // it 2. The -1 for no selection is never above a valid index.
    if (selected_ > index) --selected_;
    if (row->getParent() == this) removeChild(row.get());
    layoutRows();
}

void ListView::removeAllItems() {
    // The rows are moved out first, so the list already counts as empty while the children are
    // being removed.
    auto rows = std::move(rows_);
    rows_.clear();
    for (const auto& row : rows)
        if (row->getParent() == this) removeChild(row.get());
    selected_ = -1;
    candidate_ = -1;
    scroll_ = 0;
}

Widget* ListView::getItem(int index) const {
    if (index < 0 || index >= int(rows_.size())) return nullptr;
    return rows_[std::size_t(index)].get();
}

int ListView::getIndex(const Widget* row) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return int(i);
    return -1;
}

void ListView::setItemsMargin(float margin) {
    margin_ = std::max(0.f, margin);
    layoutRows();
}

float ListView::rowsHeight() const {
    float h = 0;
    for (const auto& row : rows_) h += row->getContentSize().height * std::abs(row->getScaleY());
    // Margins lie only between rows: three rows of 40 with a margin of 10 make 140.
    if (!rows_.empty()) h += margin_ * float(rows_.size() - 1);
    return h;
}

float ListView::maxScroll() const {
    // Zero when the rows fit, so a short list cannot scroll.
    return std::max(0.f, rowsHeight() - getContentSize().height);
}

void ListView::setScrollOffset(float offset) {
    scroll_ = std::clamp(offset, 0.f, maxScroll());
    layoutRows();
}

void ListView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutRows();
}

// Rows hang from the top edge, each below the one before, centred across
// the list (a row wider than the list shows its middle); scrolling moves
// them all up.
void ListView::layoutRows() {
    // Clamped again because rows, margin or size may have changed since the offset was set.
    scroll_ = std::clamp(scroll_, 0.f, maxScroll());
    float top = getContentSize().height + scroll_;
    for (const auto& row : rows_) {
        const Size& s = row->getContentSize();
        const float w = s.width * std::abs(row->getScaleX());
        const float h = s.height * std::abs(row->getScaleY());
        const Vec2& a = row->getAnchorPoint();
        // The position is that of the anchor point, hence the a.x and a.y terms. In a list 200
        // high without scroll, a first row of 40 spans 160 to 200; with a margin of 10 the next
        // one starts at 150.
        row->setPosition((getContentSize().width - w) / 2 + a.x * w, top - h + a.y * h);
        top -= h + margin_;
    }
}

int ListView::rowContaining(const Widget* sender) const {
    // Climbs from the touched widget, which may sit deep inside a row, until a parent is one of
    // the rows.
    for (const Node* n = sender; n && n != this; n = n->getParent()) {
        int index = getIndex(dynamic_cast<const Widget*>(n));
        if (index >= 0) return index;
    }
    return -1;
}

void ListView::raise(ListViewEventType type) {
    if (!eventCallback_) return;
    // A copy is called, so the callback may replace or clear eventCallback_ while it runs.
    EventCallback callback = eventCallback_;
    callback(this, type);
}

void ListView::drag(const Touch& touch) {
    const float dy = touch.location.y - dragStartY_;
    if (!scrolling_ && std::abs(dy) > kScrollThreshold) scrolling_ = true;
    // The offset is worked out from the start of the drag, not step by step: starting at 30, a
    // move of 25 up gives 55. Once scrolling_ is on, it stays on even if the finger comes back.
    if (scrolling_) setScrollOffset(scrollAtDragStart_ + dy);
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    scrolling_ = false;
    candidate_ = -1;
    dragStartY_ = touch.location.y;
    scrollAtDragStart_ = scroll_;
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    auto alive = keepAlive(this);
    Widget::onTouchMoved(touch);
    drag(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    auto alive = keepAlive(this);
    Widget::onTouchEnded(touch);
    scrolling_ = false;
}

void ListView::interceptTouch(TouchEventType type, Widget* sender, const Touch& touch) {
    auto alive = keepAlive(this);
    switch (type) {
        case TouchEventType::Began:
            scrolling_ = false;
            dragStartY_ = touch.location.y;
            scrollAtDragStart_ = scroll_;
            candidate_ = rowContaining(sender);
            if (candidate_ >= 0) raise(ListViewEventType::SelectionStart);
            break;
        case TouchEventType::Moved:
            drag(touch);
            // A drag that scrolls must not also count as a press on the widget under the finger.
            if (scrolling_) sender->cancelPress();
            break;
        case TouchEventType::Ended: {
            const int row = candidate_;
            candidate_ = -1;
            // A row is picked only if the touch began in one, never turned into a scroll, and
            // ended on the widget where it began.
            const bool picked = row >= 0 && !scrolling_ && isInteractive() && sender->hitsAt(touch.location);
            scrolling_ = false;
            if (picked) {
                // Set before the event is raised, so the callback already sees the new selection.
                selected_ = row;
                raise(ListViewEventType::SelectionEnd);
            }
            break;
        }
        case TouchEventType::Canceled:
            candidate_ = -1;
            scrolling_ = false;
            break;
    }
}

}  // namespace eng::ui
