/*
 * Puts widgets, skeleton figures and particle emitters into the fixture's scene and checks their
 * look by reading pixels back. Where a test uses pictures, they are painted in flat colours, so a
 * single pixel tells which part of which picture was drawn there. frame() captures without moving
 * time; tests of the caret, the animation and the particles instead run a timed frame and capture
 * straight after it. A capture does not follow later changes, so a widget is drawn again after
 * each change that is to be seen.
 */
#include <fstream>

#include "PixelProbe.h"
#include "SdlFixture.h"
#include "TestPictures.h"
#include "eng/particles/ParticleSystem.h"
#include "eng/skeleton/Armature.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

using namespace eng;

namespace {

// The temporary stream closes before the function returns, so the file can be read at once. A file
// of that name is replaced, but its folder must already exist.
void writeText(const std::string& file, const std::string& text) {
    std::ofstream(file) << text;
}

}  // namespace

TEST_F(SdlTest, ButtonsShowTheirPressedAndDimmedLooks) {
    TestPictures pictures;
    const std::string normal = pictures.add("normal.png", 100, 40, [](int, int) { return kWhite; });
    const std::string pressed = pictures.add("pressed.png", 100, 40, [](int, int) { return kRed; });
    auto button = ui::Button::create(normal, pressed);
    button->setPosition(300, 300);
    scene_->addChild(button);
    EXPECT_EQ(green(pixelAt(frame(), 300, 300)), 255);
    button->setHighlighted(true);
    EXPECT_EQ(pixelAt(frame(), 300, 300) & 0xFFFFFF, 0xFF0000u);
    // The highlight is taken off first, so that the dimmed look is measured on the white picture:
    // about half of 255 is left, near 128.
    button->setHighlighted(false);
    button->setBright(false);  // no picture of its own for that: the normal one, dimmed
    EXPECT_NEAR(green(pixelAt(frame(), 300, 300)), 128, 2);
}

TEST_F(SdlTest, LoadingBarsAndSlidersShowTheirShare) {
    TestPictures pictures;
    // The bar's picture: left half red, right half blue, so a cut shows which part is drawn.
    auto bar = ui::LoadingBar::create(
        pictures.add("bar.png", 200, 20, [](int x, int) { return x < 100 ? kRed : kBlue; }));
    bar->setContentSize({200, 20});  // layouts give widgets their sizes
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 100);
    // 75 percent of 200 is 150, so the bar is drawn from x = 100 to 250: 240 is lit and 260 is
    // not.
    bar->setPercent(75);
    scene_->addChild(bar);
    const sdl::Image image = frame();
    EXPECT_EQ(red(pixelAt(image, 110, 110)), 255);
    EXPECT_EQ(blue(pixelAt(image, 240, 110)), 255);
    EXPECT_TRUE(isBlack(pixelAt(image, 260, 110)));
    // Now the part from 150 to 300 is drawn and the left end is cut. x = 160 is column 60 of the
    // picture and still red, so the picture is not mirrored with the direction.
    bar->setDirection(ui::BarDirection::RightToLeft);
    const sdl::Image fromRight = frame();
    EXPECT_TRUE(isBlack(pixelAt(fromRight, 140, 110)));
    EXPECT_EQ(red(pixelAt(fromRight, 160, 110)), 255);

    auto slider = ui::Slider::create(pictures.add("track.png", 300, 10, [](int, int) { return kBlue; }),
                                     pictures.add("thumb.png", 20, 30, [](int, int) { return kGreen; }));
    slider->setContentSize({300, 10});
    slider->setAnchorPoint({0, 0});
    slider->setPosition(100, 400);
    // The thumb's centre stands at 100 + 0.4 * 300 = 220, and its 20 pixels span 210 to 230. It
    // reaches up to y = 420 while the track ends at 410, so only the thumb can light 418; 250 is
    // clear of it and shows the track.
    slider->setValue(40);
    scene_->addChild(slider);
    const sdl::Image withSlider = frame();
    EXPECT_EQ(blue(pixelAt(withSlider, 150, 405)), 255);
    EXPECT_EQ(green(pixelAt(withSlider, 220, 405)), 255);  // the thumb at 40 of 0..100
    EXPECT_EQ(green(pixelAt(withSlider, 220, 418)), 255);  // taller than the track
    EXPECT_EQ(blue(pixelAt(withSlider, 250, 405)), 255);
}

TEST_F(SdlTest, TextFieldsMaskPasswordsAndShowACaretWhileFocused) {
    auto field = ui::TextField::create();
    field->setContentSize({400, 40});
    field->setPosition(100, 100);
    field->setFontSize(28);
    field->setText("mm");
    scene_->addChild(field);
    const int plain = nonBlackIn(frame(), 100, 100, 500, 140);
    EXPECT_GT(plain, 0);
    // The text stays the same and only its display changes, which the differing number of lit
    // pixels shows.
    field->setPasswordMode(true);
    const int masked = nonBlackIn(frame(), 100, 100, 500, 140);
    EXPECT_GT(masked, 0);
    EXPECT_NE(masked, plain);  // two stars, not two m's

    // The tap takes two frames of no time, so the caret's clock has not moved when the next
    // capture is made.
    tap({300, 120});
    ASSERT_TRUE(backend_->hasTextFocus());
    // The caret blinks with engine time: on in the first half second, off in the next.
    const int withCaret = nonBlackIn(frame(), 100, 100, 500, 140);
    Director::get().runFrame(toMicros(0.6));
    const int withoutCaret = nonBlackIn(backend_->captureFrame(), 100, 100, 500, 140);
    EXPECT_GT(withCaret, withoutCaret);
    // With the caret off, the count is back to that of the unfocused field, so focus alone adds
    // nothing else to the drawing.
    EXPECT_EQ(withoutCaret, masked);
}

TEST_F(SdlTest, ListViewsClipTheirRowsAndScroll) {
    TestPictures pictures;
    auto list = ui::ListView::create();
    list->setContentSize({200, 100});
    list->setPosition(100, 100);
    for (int i = 0; i < 4; ++i) {
        auto row = ui::Panel::create();
        row->setContentSize({200, 50});
        row->setBackgroundColor(i % 2 ? ui::Rgb{0, 0, 255} : ui::Rgb{255, 0, 0});
        // The local pointer ends with each pass, so the rows drawn later are kept by the list. The
        // list shows 100 of the 200 points its four rows take, which leaves two rows to scroll to.
        list->pushBackCustomItem(row.get());
    }
    scene_->addChild(list);
    sdl::Image image = frame();
    EXPECT_EQ(red(pixelAt(image, 150, 175)), 255);  // the first row at the top
    EXPECT_EQ(blue(pixelAt(image, 150, 125)), 255);
    EXPECT_TRUE(isBlack(pixelAt(image, 150, 75)));  // rows below the list are cut off
    // The content moves up by 100: rows three and four take the places of the first two, and the
    // second row would now cover y 200 to 250. The check at 215 shows that it is cut off above the
    // list as well.
    list->jumpToBottom();
    image = frame();
    EXPECT_EQ(red(pixelAt(image, 150, 175)), 255);   // the third row
    EXPECT_EQ(blue(pixelAt(image, 150, 125)), 255);  // the fourth
    EXPECT_TRUE(isBlack(pixelAt(image, 150, 215)));
}

TEST_F(SdlTest, FiguresStandOnTheirFeetTurnTheirBonesAndMirror) {
    TestPictures pictures;
    // Atlas: a red body and a green arm.
    pictures.add("figure/texture.png", 100, 100, [](int x, int y) {
        if (x < 40) return kRed;
        return y < 10 ? kGreen : 0u;
    });
    // The picture has to be added first, because add() creates the figure folder that these two
    // files are written into.
    writeText(pictures.folder() + "/figure/skeleton.xml",
              "<skeleton version=\"1\"><bounds x=\"-50\" y=\"0\" width=\"100\" height=\"200\"/>"
              "<bone name=\"root\"/><bone name=\"arm\" parent=\"root\" y=\"100\"/>"
              "<part name=\"body\" bone=\"root\" region=\"body\" y=\"50\"/>"
              "<part name=\"arm\" bone=\"arm\" region=\"arm\" x=\"30\" z=\"1\"/>"
              "<animation name=\"raise\" duration=\"1\" loop=\"false\"><track bone=\"arm\">"
              "<key time=\"0\"/><key time=\"1\" rotation=\"-90\"/></track></animation></skeleton>");
    writeText(pictures.folder() + "/figure/texture.xml",
              "<atlas version=\"1\" image=\"texture.png\" width=\"100\" height=\"100\">"
              "<region name=\"body\" x=\"0\" y=\"0\" width=\"40\" height=\"100\"/>"
              "<region name=\"arm\" x=\"40\" y=\"0\" width=\"60\" height=\"10\"/></atlas>");
    ASSERT_TRUE(ArmatureDataManager::shared().addArmatureFiles("test-figure", "figure/skeleton.xml",
                                                               "figure/texture.xml"))
        << ArmatureDataManager::shared().lastError();
    auto figure = Armature::create("test-figure");
    // The bounds run from -50 to 50 across and start at y = 0, so this anchor puts the root bone
    // at (400, 100). The body covers 380 to 420 across and 100 to 200 up; the arm starts at (400,
    // 200) and reaches to x = 460.
    figure->setAnchorPoint({0.5f, 0});
    figure->setPosition(400, 100);
    scene_->addChild(figure);
    sdl::Image image = frame();
    EXPECT_EQ(red(pixelAt(image, 400, 110)), 255);  // the body stands on the feet
    EXPECT_TRUE(isBlack(pixelAt(image, 400, 95)));
    EXPECT_EQ(green(pixelAt(image, 445, 200)), 255);  // the arm points right
    figure->play("raise");
    // One second is the animation's whole length, and it does not loop, so the arm stands at its
    // last key. Turned by -90 it covers y 200 to 260 at x = 400, which includes 245.
    Director::get().runFrame(toMicros(1.0));
    image = backend_->captureFrame();
    EXPECT_TRUE(isBlack(pixelAt(image, 445, 200)));
    EXPECT_EQ(green(pixelAt(image, 400, 245)), 255);  // raised straight up
    figure->removeFromParent();
    // A new figure from the same registered data starts in the rest pose, with no trace of the
    // raised arm. Mirrored about x = 400, its arm covers 340 to 400.
    auto mirrored = Armature::create("test-figure");
    mirrored->setAnchorPoint({0.5f, 0});
    mirrored->setPosition(400, 100);
    mirrored->setScaleX(-1);
    scene_->addChild(mirrored);
    image = frame();
    EXPECT_EQ(green(pixelAt(image, 355, 200)), 255);  // facing left
    EXPECT_TRUE(isBlack(pixelAt(image, 445, 200)));
}

TEST_F(SdlTest, ParticlesOfBothPresetsMoveWithEngineTime) {
    auto run = [this](bool snow) {
        // The emitter of the previous run has to go, or its particles would be counted with the
        // new ones.
        scene_->removeAllChildren();
        auto emitter = snow ? ParticleSystem::createSnow() : ParticleSystem::createGalaxy();
        emitter->setPosition(640, snow ? 700 : 360);
        scene_->addChild(emitter);
        std::vector<int> lit;
        for (int f = 0; f < 3; ++f) {
            // Each pass moves time by half a second, so the three counts belong to 0.5, 1.0 and
            // 1.5 seconds.
            Director::get().runFrame(toMicros(0.5));
            const sdl::Image image = backend_->captureFrame();
            lit.push_back(nonBlackIn(image, 0, 0, 1280, 720));
        }
        return lit;
    };
    for (bool snow : {true, false}) {
        // An emitter runs from the first frame it is in the scene.
        const std::vector<int> lit = run(snow);
        EXPECT_GT(lit[0], 0) << (snow ? "snow" : "galaxy");
        EXPECT_NE(lit[0], lit[1]);  // moving, not a still picture
        EXPECT_NE(lit[1], lit[2]);
    }
}

TEST_F(SdlTest, TextsWrapToTheirAreaUnlessToldNotTo) {
    auto label = ui::Text::create("mmmm mmmm", 40);
    // The area spans x 580 to 700. Two lines need more than its height of 50, and the check for
    // over 60 rows of ink expects them to be drawn past it.
    label->setTextAreaSize({120, 50});
    label->setHAlign(ui::HAlign::Center);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(640, 400);
    scene_->addChild(label);
    const InkBox wrapped = inkBox(frame());
    label->setWrapped(false);
    const InkBox whole = inkBox(frame());
    // A blank frame gives right = -1 and a height of -1 - 720 = -721, which would pass the "less
    // than 50" check below, so both captures must contain ink first.
    ASSERT_GE(wrapped.right, 0);
    ASSERT_GE(whole.right, 0);
    EXPECT_GT(wrapped.bottom - wrapped.top, 60);  // two lines
    EXPECT_LT(whole.bottom - whole.top, 50);      // one line, running past both sides
    EXPECT_LT(whole.left, 640 - 60);
    EXPECT_GT(whole.right, 640 + 60);
}
