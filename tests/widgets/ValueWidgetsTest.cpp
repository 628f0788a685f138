/*
 * Checks the widgets that hold a value: slider, loading bar, text field and the splitting of label
 * text. Most cases set a property and read back what the widget made of it, since out-of-range
 * input is corrected, not refused. The slider is also driven by touches in a running scene, where
 * its listener records each new value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WidgetScene.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

namespace {

using namespace eng::ui;

TEST(SliderRange, KeepsRangeAndValueConsistentInSettingOrder) {
    struct Case {
        float minimum, maximum, value;
        float wantMin, wantMax, wantValue;
    };
    // The setters run as minimum, maximum, value, and each corrects what the earlier ones left.
    // For 10, 5, 7 the maximum of 5 pushes the minimum down to 4, then the value 7 is cut to 5.
    const Case cases[] = {
        {10, 30, 12, 10, 30, 12},
        {10, 30, 35, 10, 30, 30},  // the value is clamped to the maximum
        {10, 30, 5, 10, 30, 10},
        {10, 10, 10, 9, 10, 10},         // a maximum equal to the minimum lowers the minimum
        {10, 5, 7, 4, 5, 5},             // a maximum below the minimum too
        {150, 160, 155, 150, 160, 155},  // a minimum above the old maximum raises it first
    };
    for (const auto& c : cases) {
        auto s = Slider::create();
        s->setMinimum(c.minimum);
        s->setMaximum(c.maximum);
        s->setValue(c.value);
        EXPECT_EQ(s->minimum(), c.wantMin) << c.minimum << "/" << c.maximum << "/" << c.value;
        EXPECT_EQ(s->maximum(), c.wantMax) << c.minimum << "/" << c.maximum << "/" << c.value;
        EXPECT_EQ(s->value(), c.wantValue) << c.minimum << "/" << c.maximum << "/" << c.value;
    }
    auto s = Slider::create();
    // Setting just the minimum beyond the old maximum moves the maximum to one above it.
    s->setMinimum(150);
    EXPECT_EQ(s->maximum(), 151);
}

class SliderDrag : public WidgetScene {};

TEST_F(SliderDrag, DraggingRaisesValueChanges) {
    auto slider = Slider::create("ui/track.png", "ui/thumb.png");
    slider->setContentSize(eng::Size(360, 19));
    slider->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    slider->setPosition(640, 100);  // the track runs from x 460 to 820
    slider->setMinimum(10);
    slider->setMaximum(30);
    slider->setValue(12);
    std::vector<int> seen;
    // The listener is added after the value 12 is set, so the list starts with the first touch.
    slider->addEventListener([&](Slider* s, SliderEventType) { seen.push_back(int(s->value())); });
    scene->addChild(slider);

    // The touch's place on the 360 pixel track gives the value: (640 - 460) / 360 is half of the
    // range 10 to 30, so 20, and x 730 is three quarters, so 25. A finger beyond the end gives 30,
    // and lifting it there adds no second 30.
    tk::touchBegan({640, 100});
    tk::touchMoved({730, 100});
    tk::touchMoved({2000, 100});
    tk::touchEnded({2000, 100});
    EXPECT_EQ(seen, (std::vector<int>{20, 25, 30}));
    EXPECT_EQ(slider->value(), 30);
    slider->setVisible(false);
    tk::tapAt({500, 100});
    EXPECT_EQ(seen.size(), 3u) << "a hidden slider takes no touch";
}

TEST(LoadingBarPercent, IsClampedAndNotANumberShowsEmpty) {
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity counts as not a number and shows 0, although 140 is cut to 100. One bar serves all
    // cases, so the 100 before the NaN would remain if bad input were ignored.
    const std::pair<float, float> cases[] = {{40, 40},           {-5, 0},  {140, 100},
                                             {std::nanf(""), 0}, {inf, 0}, {-inf, 0}};
    auto bar = LoadingBar::create();
    for (const auto& [given, shown] : cases) {
        bar->setPercent(given);
        EXPECT_EQ(bar->percent(), shown) << given;
    }
}

TEST(TextFieldInput, CutsAtTheMaximumLengthInCharactersAndMasksPasswords) {
    auto field = TextField::create();
    field->setPlaceholder("账号");
    EXPECT_EQ(field->displayedText(), "账号");
    field->setMaxLength(3);
    field->setText("张三丰ab");
    EXPECT_EQ(field->text(), "张三丰") << "cut at characters, not bytes";
    // Masking changes the displayed text, one star per character, and leaves the stored text as it
    // was.
    field->setPasswordMode(true);
    EXPECT_EQ(field->displayedText(), "***");
    EXPECT_EQ(field->getText(), "张三丰");
    // A maximum length of 0 means no limit.
    field->setMaxLength(0);
    field->setText("abcdefgh");
    EXPECT_EQ(field->text(), "abcdefgh");
}

// A byte limit keeps whole characters only, so a name stored in six bytes
// is never cut inside one.
TEST(TextFieldInput, CutsAtTheByteLimitOnlyBetweenCharacters) {
    struct Case {
        const char* text;
        const char* kept;
    };
    // In UTF-8 these Chinese characters take three bytes and the dragon four. "a张三" is 1 + 3 + 3 =
    // 7 bytes, so the last character goes whole and four bytes remain; the dragon with "ab" fits
    // exactly.
    const Case cases[] = {
        {"ab", "ab"},     {"abcdefgh", "abcdef"}, {"张三", "张三"}, {"张三丰", "张三"},
        {"a张三", "a张"}, {"abcd张", "abcd"},     {"🐉ab", "🐉ab"},   {"🐉abc", "🐉ab"},
    };
    for (const Case& c : cases) {
        auto field = TextField::create();
        field->setMaxBytes(6);
        field->setText(c.text);
        EXPECT_EQ(field->text(), c.kept) << c.text;
    }
    // Typed one character after another, as the input method hands them over.
    auto field = TextField::create();
    field->setMaxBytes(6);
    // The third round offers nine bytes and is cut back to the first two characters.
    for (const char* typed : {"张", "三", "丰"}) field->setText(field->text() + typed);
    EXPECT_EQ(field->text(), "张三");
}

TEST(TextLabel, BreaksLinesAtLineFeedsAndCarriageReturns) {
    // A carriage return with its line feed makes one break, with no empty line between.
    EXPECT_EQ(splitTextLines("大获全胜!\r\n金钱：120\n物品："),
              (std::vector<std::string>{"大获全胜!", "金钱：120", "物品："}));
    EXPECT_EQ(splitTextLines(""), (std::vector<std::string>{""}));
    // A trailing line feed opens an empty last line.
    EXPECT_EQ(splitTextLines("a\n"), (std::vector<std::string>{"a", ""}));
}

}  // namespace
