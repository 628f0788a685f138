#pragma once

#include <functional>
#include <vector>

#include "eng/ui/Widget.h"

namespace eng::ui {

enum class ListViewEventType { SelectionStart, SelectionEnd };

// A vertical column of rows (any widgets, usually panels), top to bottom,
// that scrolls when the rows are taller than the list.
//
// Touching a row starts a selection; releasing it on the row ends the
// selection and makes it the selected row (rows must be touch-enabled to be
// picked; a touch on anything else only scrolls). Dragging beyond a small distance
// scrolls instead, and the row's touch then ends as canceled.
class ListView : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::ListView;
    using EventCallback = std::function<void(ListView* sender, ListViewEventType type)>;

    static Ptr<ListView> create() { return eng::create<ListView>(); }
    bool init() override;
    WidgetType widgetType() const override { return kType; }

    void pushBackCustomItem(Widget* row);
    // An index past the end appends.
    void insertCustomItem(Widget* row, int index);
    void removeItem(int index);
    void removeAllItems();
    // Null when there is no row at that index.
    Widget* getItem(int index) const;
    const std::vector<Ptr<Widget>>& getItems() const { return rows_; }
    int getIndex(const Widget* row) const;  // -1 when it is not a row

    // -1 until a selection ends.
    int getCurSelectedIndex() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setItemsMargin(float margin);
    float itemsMargin() const { return margin_; }

    // How far the rows are scrolled up, 0 (top row at the top) to
    // maxScroll().
    float scrollOffset() const { return scroll_; }
    float maxScroll() const;
    void setScrollOffset(float offset);
    void jumpToBottom() { setScrollOffset(maxScroll()); }

    void setContentSize(const Size& size) override;

    // A drag longer than this (design pixels) scrolls rather than selects.
    static constexpr float kScrollThreshold = 10;

  protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void interceptTouch(TouchEventType type, Widget* sender, const Touch& touch) override;

  private:
    void layoutRows();
    float rowsHeight() const;
    int rowContaining(const Widget* sender) const;
    void drag(const Touch& touch);
    void raise(ListViewEventType type);

    std::vector<Ptr<Widget>> rows_;  // also children; held so a row taken out elsewhere never dangles
    EventCallback eventCallback_;
    float margin_ = 0;
    float scroll_ = 0;
    int selected_ = -1;
    int candidate_ = -1;
    bool scrolling_ = false;
    float dragStartY_ = 0;
    float scrollAtDragStart_ = 0;
};

}  // namespace eng::ui
