/*
 * Paints a widget's own look, with paintWidget choosing the painter by widget type. Each painter
 * works in the widget's content rectangle and passes the world transform and opacity on to the
 * canvas or the shared drawing helpers. What is drawn later covers what came before, so the order
 * of calls within a painter is its layering. drawText returns where the text ended, and the text
 * field builds its composing text and caret on that point.
 */
#include "WidgetPainters.h"

#include <algorithm>

#include "NodePainters.h"
#include "PaintHelpers.h"
#include "TextFocus.h"
#include "eng/texture/TextureCache.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

namespace eng::sdl {

namespace {

// Dimmed and pressed looks for buttons without pictures of their own.
constexpr Tint kDimmed{128, 128, 128};
// A tint multiplies the picture's colours, so 200 of 255 keeps about 78 percent of the brightness.
constexpr Tint kPressed{200, 200, 200};
constexpr Tint kPlaceholder{150, 150, 150};
constexpr Micros kCaretBlink = 500000;

void paintPanel(ui::Panel& p, PaintContext& ctx, const Affine& world, float opacity) {
    const Rect r = p.getContentRect();
    // The colour lies under the background picture and has an opacity of its own on top of the
    // node's: 51 of 255 at a node opacity of 0.5 gives 0.1. The picture takes the node's opacity
    // alone.
    if (p.backgroundColor())
        ctx.canvas.fillRect(world, r, tintOf(*p.backgroundColor()),
                            opacity * static_cast<float>(p.backgroundOpacity()) / 255.0f);
    if (p.backgroundTexture())
        drawStretched(ctx, p.backgroundTexture(), world, r, p.backgroundCapInsets(), {}, opacity);
}

void paintButton(ui::Button& b, PaintContext& ctx, const Affine& world, float opacity) {
    const Rect r = b.getContentRect();
    const ui::Button::Look look = b.look();
    Tint tint;
    // The tint stands in for a missing state picture. A button that has one for the state is drawn
    // untinted, or the effect would show twice.
    if (look == ui::Button::Look::Disabled && b.disabledImage().empty()) tint = kDimmed;
    if (look == ui::Button::Look::Pressed && b.pressedImage().empty()) tint = kPressed;
    drawStretched(ctx, b.currentImage(), world, r, b.capInsets(), tint, opacity);
    if (b.titleText().empty()) return;
    // The title takes its own colour and not the tint, so it stays the same when the button is
    // pressed or disabled.
    TextStyle style{b.titleFontSize(), ui::HAlign::Center, ui::VAlign::Center, tintOf(b.titleColor()), false};
    drawText(ctx, b, b.titleText(), world, r, style, opacity);
}

void paintText(ui::Text& t, PaintContext& ctx, const Affine& world, float opacity) {
    // Labels keep their own colour when highlighted: layouts mark whole lists
    // of rows so, and they read as plain text.
    TextStyle style{t.fontSize(), t.hAlign(), t.vAlign(), tintOf(t.color()), t.wrapped()};
    drawText(ctx, t, t.text(), world, t.getContentRect(), style, opacity);
}

void paintTextField(ui::TextField& f, PaintContext& ctx, const Affine& world, float opacity) {
    const Rect r = f.getContentRect();
    const bool placeholder = f.text().empty();
    TextStyle style{f.fontSize(), ui::HAlign::Left, ui::VAlign::Center,
                    placeholder ? kPlaceholder : tintOf(f.color()), false};
    const std::string shown = placeholder ? std::string() : f.displayedText();
    // The placeholder's end point is thrown away, because the caret of an empty field belongs at
    // the start and not after the hint.
    if (placeholder && !f.placeholder().empty()) drawText(ctx, f, f.placeholder(), world, r, style, opacity);
    // Called even with nothing to show, since the returned point is still needed below for the
    // composing text and the caret.
    Vec2 end = drawText(ctx, f, shown, world, r, style, opacity);
    // Everything from here on is for the focused field only; a context without a focus draws no
    // caret at all.
    if (!ctx.focus || !ctx.focus->isFocused(&f)) return;
    if (shown.empty()) end.x = r.minX();
    // In password mode the composing text is held back, as it would show in clear what is being
    // typed. The conditional yields a temporary string, which the const reference keeps alive to
    // the end of the function.
    const std::string& composing = f.isPasswordMode() ? std::string() : ctx.focus->composition();
    if (!composing.empty()) {
        // Underlined after the text, as input methods show what is not typed yet.
        style.color = tintOf(f.color());
        // What is left of the field to the right of the text: in a field from 0 to 200 with text
        // ending at 150, a box 50 wide. Text running past the edge leaves a width of zero, not a
        // negative one.
        const Rect after(end.x, r.minY(), std::max(0.0f, r.maxX() - end.x), r.size.height);
        const float start = end.x, baseline = end.y;
        end.x = drawText(ctx, f, composing, world, after, style, opacity).x;
        ctx.canvas.fillRect(world, Rect(start, baseline + 1, end.x - start, 1.5f), style.color, opacity);
    }
    // The caret shows in even half seconds and hides in odd ones: at 1200000 the division gives 2
    // and it is drawn, at 1700000 it gives 3 and it is not.
    if ((ctx.now / kCaretBlink) % 2 != 0) return;
    const float height = std::max(2.0f, f.fontSize());
    // Centres the caret on the field's height: a font size of 24 in a field 40 high leaves 8 below
    // and above.
    const float y = r.minY() + (r.size.height - height) / 2;
    ctx.canvas.fillRect(world, Rect(end.x + 1, y, 2, height), tintOf(f.color()), opacity);
}

void paintImageView(ui::ImageView& v, PaintContext& ctx, const Affine& world, float opacity) {
    drawStretched(ctx, v.texture(), world, v.getContentRect(), v.capInsets(), {}, opacity);
}

void paintLoadingBar(ui::LoadingBar& bar, PaintContext& ctx, const Affine& world, float opacity) {
    const TexturePtr& texture = bar.texture();
    SDL_Texture* t = ctx.textureOf(texture);
    if (!t) return;
    // Percentages outside 0 to 100 are pulled in, so the source never reaches beyond the picture.
    const float part = std::clamp(bar.percent(), 0.0f, 100.0f) / 100.0f;
    if (part <= 0) return;
    const Rect r = bar.getContentRect();
    const auto [tw, th] = textureSize(texture);
    // The filled part shows its own share of the picture, not a squeezed whole.
    const bool fromLeft = bar.direction() == ui::BarDirection::LeftToRight;
    // Source and target shrink from the same side, which keeps the picture's scale. At 25 percent
    // from the right, a picture 200 wide shows its pixels 150 to 200 in the right quarter of the
    // bar.
    const Rect source(fromLeft ? 0 : tw * (1 - part), 0, tw * part, th);
    const float w = r.size.width * part;
    const Rect target(fromLeft ? r.minX() : r.maxX() - w, r.minY(), w, r.size.height);
    ctx.canvas.drawPicture(t, source, world, target, {}, opacity);
}

void paintSlider(ui::Slider& s, PaintContext& ctx, const Affine& world, float opacity) {
    const Rect r = s.getContentRect();
    const float part = std::clamp(s.percent(), 0.0f, 100.0f) / 100.0f;
    drawStretched(ctx, s.trackImage(), world, r, std::nullopt, {}, opacity);
    // Unlike the loading bar, the progress picture is given whole for the filled width, with no
    // source part cut out. When it is the same as the track it would add nothing to see, so it is
    // skipped.
    if (!s.progressImage().empty() && s.progressImage() != s.trackImage())
        drawStretched(ctx, s.progressImage(), world,
                      Rect(r.minX(), r.minY(), r.size.width * part, r.size.height), std::nullopt, {},
                      opacity);
    // Fetched as a texture rather than drawn by name, because the thumb keeps its picture's size
    // and does not follow the slider's.
    const TexturePtr thumb = TextureCache::shared().get(s.thumbImage());
    if (!thumb) return;
    const auto [w, h] = textureSize(thumb);
    // The thumb is centred on the end of the filled part. On a track 200 wide at 25 percent, a
    // thumb 40 wide covers 30 to 70; at 0 and 100 percent half of it hangs over the edge.
    const float x = r.minX() + r.size.width * part, y = r.minY() + r.size.height / 2;
    drawStretched(ctx, thumb, world, Rect(x - w / 2, y - h / 2, w, h), std::nullopt, {}, opacity);
}

}  // namespace

// The casts are unchecked and rely on widgetType matching the object's real class. A new widget
// type with a look of its own needs a case here, or it draws nothing itself.
void paintWidget(ui::Widget& widget, PaintContext& ctx, const Affine& world, float opacity) {
    switch (widget.widgetType()) {
        case ui::WidgetType::Panel:
            paintPanel(static_cast<ui::Panel&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::Button:
            paintButton(static_cast<ui::Button&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::Text:
            paintText(static_cast<ui::Text&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::TextField:
            paintTextField(static_cast<ui::TextField&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::ImageView:
            paintImageView(static_cast<ui::ImageView&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::LoadingBar:
            paintLoadingBar(static_cast<ui::LoadingBar&>(widget), ctx, world, opacity);
            break;
        case ui::WidgetType::Slider:
            paintSlider(static_cast<ui::Slider&>(widget), ctx, world, opacity);
            break;
        default:
            // Lists, page views and plain widgets show only their children.
            break;
    }
}

}  // namespace eng::sdl
