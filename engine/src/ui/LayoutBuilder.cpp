/*
 * Turns a parsed LayoutDesc tree into live widgets. loadLayout reads the description and hands it
 * to buildLayout, which calls build for the root. There makeWidget creates the widget with the
 * settings of its type, then build applies the settings shared by all types and recurses into the
 * children. Because the shared settings come last, they replace what a widget's init chose, such
 * as touch on a Button.
 */
#include "eng/ui/LayoutBuilder.h"

#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LayoutParser.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

namespace eng::ui {

namespace {

Size sizeOf(const LayoutDesc& d) {
    return Size(d.size.x, d.size.y);
}
// One positive side is enough: 120 by 0 counts as a size, 0 by 0 does not.
bool hasSize(const LayoutDesc& d) {
    return d.size.x > 0 || d.size.y > 0;
}

void fillPanel(Panel& p, const LayoutDesc& d) {
    if (d.backgroundColor) p.setBackgroundColor(*d.backgroundColor);
    p.setBackgroundOpacity(d.backgroundOpacity);
    p.setBackgroundCapInsets(d.capInsets);
    if (!d.image.empty()) p.setBackgroundImage(d.image);
    p.setContentSize(sizeOf(d));
}

Ptr<Widget> makePanel(const LayoutDesc& d) {
    auto p = Panel::create();
    fillPanel(*p, d);
    return p;
}

Ptr<Widget> makeButton(const LayoutDesc& d) {
    auto b = Button::create(d.image, d.imagePressed, d.imageDisabled);
    b->setTitleText(d.text);
    b->setTitleFontSize(d.fontSize);
    b->setTitleColor(d.color);
    b->setCapInsets(d.capInsets);
    b->setBright(d.bright);
    // setContentSize marks the size as the button's own, so it is called only when the layout
    // gives one; otherwise the size that create took from the normal picture would be lost.
    if (hasSize(d)) b->setContentSize(sizeOf(d));
    return b;
}

Ptr<Widget> makeText(const LayoutDesc& d) {
    auto t = Text::create(d.text, d.fontSize);
    t->setColor(d.color);
    t->setHAlign(d.hAlign);
    t->setVAlign(d.vAlign);
    t->setTextAreaSize(sizeOf(d));
    return t;
}

Ptr<Widget> makeTextField(const LayoutDesc& d) {
    auto f = TextField::create();
    // Both limits are in place before setText puts in the first text.
    f->setMaxLength(d.maxLength);
    f->setMaxBytes(d.maxBytes);
    f->setText(d.text);
    f->setPlaceholder(d.placeholder);
    f->setPasswordMode(d.passwordMode);
    f->setFontSize(d.fontSize);
    f->setColor(d.color);
    f->setContentSize(sizeOf(d));
    return f;
}

Ptr<Widget> makeImageView(const LayoutDesc& d) {
    auto v = ImageView::create(d.image);
    v->setCapInsets(d.capInsets);
    if (hasSize(d)) v->setContentSize(sizeOf(d));
    return v;
}

Ptr<Widget> makeListView(const LayoutDesc& d) {
    auto l = ListView::create();
    l->setItemsMargin(d.itemsMargin);
    l->setContentSize(sizeOf(d));
    return l;
}

Ptr<Widget> makePageView(const LayoutDesc& d) {
    auto p = PageView::create();
    p->setContentSize(sizeOf(d));
    return p;
}

Ptr<Widget> makeLoadingBar(const LayoutDesc& d) {
    auto b = LoadingBar::create(d.image);
    b->setDirection(d.direction);
    b->setPercent(d.percent);
    b->setContentSize(sizeOf(d));
    return b;
}

Ptr<Widget> makeSlider(const LayoutDesc& d) {
    auto s = Slider::create(d.image, d.imageThumb);
    if (!d.imageProgress.empty()) s->loadProgressImage(d.imageProgress);
    // The range goes in before the value, so setValue runs with the final minimum and maximum.
    s->setMinimum(d.minimum);
    s->setMaximum(d.maximum);
    s->setValue(d.value);
    s->setContentSize(sizeOf(d));
    return s;
}

Ptr<Widget> makeWidget(const LayoutDesc& d) {
    switch (d.type) {
        case WidgetType::Panel:
            return makePanel(d);
        case WidgetType::Button:
            return makeButton(d);
        case WidgetType::Text:
            return makeText(d);
        case WidgetType::TextField:
            return makeTextField(d);
        case WidgetType::ImageView:
            return makeImageView(d);
        case WidgetType::ListView:
            return makeListView(d);
        case WidgetType::PageView:
            return makePageView(d);
        case WidgetType::LoadingBar:
            return makeLoadingBar(d);
        case WidgetType::Slider:
            return makeSlider(d);
        case WidgetType::Node:
            // Node has no maker of its own and leaves the switch for the bare Widget below.
            break;
    }
    auto w = Widget::create();
    w->setContentSize(sizeOf(d));
    return w;
}

Ptr<Widget> build(const LayoutDesc& d) {
    Ptr<Widget> w = makeWidget(d);
    w->setName(d.name);
    w->setTag(d.tag);
    w->setAnchorPoint(Vec2(d.anchor.x, d.anchor.y));
    w->setPosition(d.position.x, d.position.y);
    w->setScale(d.scale.x, d.scale.y);
    w->setRotation(d.rotation);
    w->setVisible(d.visible);
    // The parser accepts only 0 to 255 from a file, so the cast does not wrap there; a description
    // filled in by code must keep to that range.
    w->setOpacity(std::uint8_t(d.opacity));
    w->setTouchEnabled(d.touchEnabled);
    w->setClippingEnabled(d.clipping);
    // Depth first: a child is complete, with its own children, before it is added. Its z is used
    // here by the parent, so the z of the root is not applied.
    for (const LayoutDesc& child : d.children) w->addChild(build(child), child.z);
    return w;
}

}  // namespace

Ptr<Widget> buildLayout(const LayoutDesc& desc, const std::string& file) {
    Ptr<Widget> root = build(desc);
    // Only the root carries the file name; layoutPlaceOf climbs to it to tell which layout a node
    // belongs to.
    root->setLayoutFile(file);
    return root;
}

Ptr<Widget> loadLayout(const std::string& layoutName) {
    return buildLayout(loadLayoutDesc(layoutName), resolveLayoutFile(layoutName));
}

}  // namespace eng::ui
