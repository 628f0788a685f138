/*
 * Draws small scenes through the software SDL back end and reads pixels back to check placement,
 * draw order, transforms, clipping, text layout, scene fades and failed loads. A TestPictures
 * object has to exist before a sprite names one of its files, because its constructor redirects
 * the asset root. frame() runs the engine for no time and returns a copy of the picture, so a
 * later change to a node shows only in a new capture. pixelAt takes design points with y up, while
 * inkBox answers in image rows with y down, hence the 720 - y in the label tests.
 */
#include <cmath>
#include <fstream>

#include "PixelProbe.h"
#include "SdlFixture.h"
#include "TestPictures.h"
#include "eng/Sprite.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"

using namespace eng;

TEST_F(SdlTest, AFrameIsDrawnAtTheDesignSizeAndIsNotBlank) {
    TestPictures pictures;
    auto sprite =
        Sprite::create(pictures.add("block.png", 64, 32, [](int x, int) { return x < 32 ? kRed : kBlue; }));
    // The picture is centred on this point, so its 64 columns span x 608 to 672: 620 falls in the
    // red half and 660 in the blue one.
    sprite->setPosition(640, 360);
    scene_->addChild(sprite);
    const sdl::Image image = frame();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_EQ(red(pixelAt(image, 620, 360)), 255);
    EXPECT_EQ(blue(pixelAt(image, 660, 360)), 255);
    EXPECT_TRUE(isBlack(pixelAt(image, 100, 100)));
}

TEST_F(SdlTest, ANegativeZChildIsDrawnBehindItsParentAndAHiddenSubtreeNotAtAll) {
    TestPictures pictures;
    auto parent = Sprite::create(pictures.add("front.png", 100, 100, [](int, int) { return kRed; }));
    parent->setPosition(640, 360);
    auto behind = Sprite::create(pictures.add("back.png", 200, 200, [](int, int) { return kBlue; }));
    // A child's position counts from its parent's lower left corner. The parent spans x 590 to 690
    // and the child 540 to 740, so x = 560 lies outside the parent but still on the child.
    behind->setPosition(50, 50);  // centred on the parent
    parent->addChild(behind, -1);
    scene_->addChild(parent);
    sdl::Image image = frame();
    EXPECT_EQ(pixelAt(image, 640, 360) & 0xFFFFFF, 0xFF0000u);  // the parent covers it
    EXPECT_EQ(pixelAt(image, 560, 360) & 0xFFFFFF, 0x0000FFu);  // the child shows around it

    auto holder = Node::create();
    auto inside = Sprite::create(pictures.add("inside.png", 40, 40, [](int, int) { return kGreen; }));
    inside->setPosition(200, 200);
    holder->addChild(inside);
    scene_->addChild(holder);
    // Only the holder is hidden; the sprite keeps its own visible flag, so the black pixel shows
    // that hiding a node reaches what hangs below it.
    holder->setVisible(false);
    EXPECT_TRUE(isBlack(pixelAt(frame(), 200, 200)));
    holder->setVisible(true);
    EXPECT_EQ(green(pixelAt(frame(), 200, 200)), 255);
}

// Whatever the transform, a tap lands on the sprite exactly where it shows.
TEST_F(SdlTest, MirroredAndTurnedSpritesAreHitWhereTheyAreDrawn) {
    TestPictures pictures;
    const std::string file =
        pictures.add("arrow.png", 80, 40, [](int x, int) { return x < 20 ? kRed : kGreen; });
    struct Case {
        float scaleX, scaleY, rotation, rotationY;
        Vec2 anchor;
    };
    // The cases mix mirroring, uneven scale, rotation in the plane and a turn about the vertical
    // axis with anchors off the centre. A hit test that undoes these steps in another order than
    // drawing applies them could still agree on a plain centred sprite.
    const Case cases[] = {
        {-1, 1, 0, 0, {0.5f, 0.5f}}, {-1, 1, 0, 0, {0, 0}},    {-2, 0.5f, 30, 0, {0.2f, 0.7f}},
        {1, 1, 0, 60, {0, 0.5f}},    {-1, 1, -45, 50, {1, 1}},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        auto sprite = Sprite::create(file);
        sprite->setPosition(640, 360);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setRotation(c.rotation);
        sprite->setRotationY(c.rotationY);
        scene_->addChild(sprite);
        const sdl::Image image = frame();
        int inside = 0;
        // Samples sit on pixel centres, three apart: y = 200.5 floors to 200, which pixelAt reads
        // from row 719 - 200 = 519.
        for (float y = 200.5f; y < 520; y += 3) {
            for (float x = 440.5f; x < 840; x += 3) {
                const bool hit = sprite->hitTest({x, y});
                // Points on the outline may round either way.
                if (sprite->hitTest({x - 1.5f, y}) != hit || sprite->hitTest({x + 1.5f, y}) != hit ||
                    sprite->hitTest({x, y - 1.5f}) != hit || sprite->hitTest({x, y + 1.5f}) != hit)
                    continue;
                // Both colours of the picture count as lit, so lit must equal hit. ASSERT ends the
                // test at the first mismatch; a wrong transform would otherwise report a great
                // many of the 107 x 134 samples.
                ASSERT_EQ(!isBlack(pixelAt(image, x, y)), hit)
                    << "at " << x << "," << y << " scale " << c.scaleX << " rotation " << c.rotation;
                inside += hit;
            }
        }
        // Without this, a sprite that is neither drawn nor hit would pass, as black and no hit
        // agree everywhere. At 80 x 40 pixels and one sample per 9 pixels, about 350 fall inside
        // before the outline is left out.
        EXPECT_GT(inside, 50);
    }
    // Mirrored, the red end shows on the right of the anchor.
    scene_->removeAllChildren();
    auto sprite = Sprite::create(file);
    sprite->setPosition(640, 360);
    sprite->setScaleX(-1);
    scene_->addChild(sprite);
    const sdl::Image image = frame();
    // The sprite spans x 600 to 680. Its red columns 0 to 19 land mirrored on 660 to 680, so 675
    // is red and 610 green.
    EXPECT_EQ(red(pixelAt(image, 675, 360)), 255);
    EXPECT_EQ(green(pixelAt(image, 610, 360)), 255);
}

TEST_F(SdlTest, NineSlicePanelsKeepTheirCorners) {
    TestPictures pictures;
    // A 30 x 30 frame: a 10-pixel red border around green.
    const std::string file = pictures.add("frame.png", 30, 30, [](int x, int y) {
        return x < 10 || y < 10 || x >= 20 || y >= 20 ? kRed : kGreen;
    });
    auto panel = ui::Panel::create();
    panel->setContentSize({300, 200});
    panel->setPosition(100, 100);
    panel->setBackgroundImage(file);
    // The insets keep the border 10 wide whatever the panel's size. Stretched as a whole, 30 to
    // 300 would make it 100 wide and 115 would be red. Here the green middle runs from 110 to 390
    // across and from 110 to 290 up.
    panel->setBackgroundCapInsets(ui::Insets{10, 10, 10, 10});
    scene_->addChild(panel);
    const sdl::Image image = frame();
    EXPECT_EQ(red(pixelAt(image, 105, 105)), 255);    // a corner
    EXPECT_EQ(red(pixelAt(image, 105, 200)), 255);    // the left edge
    EXPECT_EQ(green(pixelAt(image, 115, 200)), 255);  // the middle starts after 10
    EXPECT_EQ(green(pixelAt(image, 385, 285)), 255);
    EXPECT_EQ(red(pixelAt(image, 395, 295)), 255);
    EXPECT_TRUE(isBlack(pixelAt(image, 405, 200)));
}

TEST_F(SdlTest, PanelsFillTheirColourAndClipTheirChildren) {
    TestPictures pictures;
    auto panel = ui::Panel::create();
    panel->setContentSize({100, 100});
    panel->setPosition(200, 200);
    panel->setBackgroundColor({0, 0, 255});
    panel->setBackgroundOpacity(128);
    panel->setClippingEnabled(true);
    auto big = Sprite::create(pictures.add("white.png", 300, 300, [](int, int) { return kWhite; }));
    // In the scene the child's centre is (350, 250) and it spans 200 to 500 across and 100 to 400
    // up. Both points tested for black are therefore on the child but outside the panel's 200 to
    // 300 square.
    big->setPosition(150, 50);
    panel->addChild(big);
    scene_->addChild(panel);
    const sdl::Image image = frame();
    EXPECT_EQ(red(pixelAt(image, 250, 250)), 255);   // the child, inside
    EXPECT_TRUE(isBlack(pixelAt(image, 350, 250)));  // cut off outside
    EXPECT_TRUE(isBlack(pixelAt(image, 250, 150)));
    panel->removeAllChildren();
    const sdl::Image bare = frame();
    EXPECT_NEAR(blue(pixelAt(bare, 250, 250)), 128, 2);  // the colour at its opacity
}

TEST_F(SdlTest, LabelsWrapWithinTheirTextArea) {
    auto label = ui::Text::create(
        "少年初入江湖,行走于山野之间,拜师学艺,行侠仗义,四处闯荡,终成一代大侠。The quick brown fox jumps.",
        24);
    label->setAnchorPoint({0, 0});
    label->setTextAreaSize({300, 400});
    label->setPosition(100, 100);
    scene_->addChild(label);
    // The names bind in InkBox's declared order: left, right, top, bottom. Rows count downwards,
    // so the area's upper edge at y = 500 is row 220, and the first ink must appear within rows
    // 220 to 232.
    const auto [left, right, top, bottom] = inkBox(frame());
    ASSERT_GE(right, 0) << "no text drawn (is fonts-wqy-microhei installed?)";
    EXPECT_GE(left, 100);
    EXPECT_LE(right, 400);
    EXPECT_GT(right, 300);            // the lines fill most of the width
    EXPECT_GT(bottom - top, 3 * 24);  // several lines
    EXPECT_GE(top, 720 - 500);        // starting at the area's top
    EXPECT_LE(top, 720 - 500 + 12);
}

TEST_F(SdlTest, AFadeDrawsThroughBlack) {
    TestPictures pictures;
    const std::string file = pictures.add("white.png", 1280, 720, [](int, int) { return kWhite; });
    auto makeScene = [&] {
        auto s = Scene::create();
        auto sprite = Sprite::create(file);
        sprite->setPosition(640, 360);
        s->addChild(sprite);
        return s;
    };
    Director& d = Director::get();
    d.replaceScene(makeScene());
    // This frame puts the first scene on screen, so that the next replacement has something to
    // fade from.
    d.runFrame(0);
    d.replaceScene(makeScene(), 1.0f);
    d.runFrame(0);
    struct Step {
        double seconds;
        int level;
    };
    // The seconds are added one after another: 0.25 is halfway to black, 0.5 is black, 0.75
    // halfway back, and 1.05 is past the end of the one-second fade, where the new scene shows in
    // full.
    for (const Step& s : {Step{0.25, 128}, Step{0.25, 0}, Step{0.25, 128}, Step{0.3, 255}}) {
        d.runFrame(toMicros(s.seconds));
        EXPECT_NEAR(red(backend_->captureFrame().at(640, 360)), s.level, 3) << "after " << s.seconds;
    }
}

// Bad files from outside cost their pictures and texts, never the game.
TEST_F(SdlTest, BrokenPicturesAndAMissingFontDrawNothingAndTheGameGoesOn) {
    TestPictures pictures;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before a sprite asks for it.
    std::ofstream(pictures.folder() + "/broken.png") << "\x89PNG\r\n\x1a\n not really a picture";
    auto broken = Sprite::create("broken.png");
    auto missing = Sprite::create("missing.png");
    EXPECT_FALSE(broken->texture());
    EXPECT_FALSE(missing->texture());
    scene_->addChild(broken);
    scene_->addChild(missing);

    tk::startEngine();
    sdl::SdlOptions options;
    options.softwareRenderer = true;
    options.fontPath = pictures.folder() + "/no-such-font.ttc";
    std::string error;
    auto b = sdl::SdlBackend::create(options, error);
    ASSERT_TRUE(b) << error;
    // The pointer has to be taken before the move below, which leaves b empty. The fixture's
    // backend_ still refers to the earlier back end, so the capture further down goes through this
    // one.
    sdl::SdlBackend* backend = b.get();
    Director::get().setBackend(std::move(b));
    Director::get().createViewIfMissing("no font");
    auto scene = Scene::create();
    auto label = ui::Text::create("没有字体", 30);
    label->setPosition(640, 360);
    scene->addChild(label);
    scene->addChild(Sprite::create("broken.png"));
    Director::get().runWithScene(scene);
    Director::get().runFrame(toMicros(0.1));
    const sdl::Image image = backend->captureFrame();
    // An empty image has no pixels, and the loop below would then pass without checking anything.
    ASSERT_FALSE(image.empty());
    for (std::uint32_t p : image.pixels) ASSERT_TRUE(isBlack(p));
}

TEST_F(SdlTest, LabelsAlignWithinTheirTextArea) {
    struct Case {
        ui::HAlign h;
        ui::VAlign v;
        float centreX, centreY;  // where the text's middle should be, in the area of 400 x 200 at (100, 100)
    };
    // The centres matter only where the case is centred; the zeros in the other two are never
    // compared.
    const Case cases[] = {
        {ui::HAlign::Left, ui::VAlign::Top, 0, 0},
        {ui::HAlign::Center, ui::VAlign::Center, 300, 200},
        {ui::HAlign::Right, ui::VAlign::Bottom, 0, 0},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        auto label = ui::Text::create("江湖", 40);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        label->setTextAreaSize({400, 200});
        label->setHAlign(c.h);
        label->setVAlign(c.v);
        scene_->addChild(label);
        const auto [left, right, top, bottom] = inkBox(frame());
        ASSERT_GE(right, 0);
        // Rows are turned back into design points with y up: ink between rows 500 and 540 has its
        // middle at 720 - 520 = 200. Each check below reads as "if the case aligns this way,
        // then", so the others pass through.
        const float midX = (left + right) / 2.0f, midY = 720 - (top + bottom) / 2.0f;
        // Each side the case aligns to is reached; the middle when centred.
        EXPECT_TRUE(c.h != ui::HAlign::Left || left < 100 + 8) << left;
        EXPECT_TRUE(c.h != ui::HAlign::Right || right > 500 - 8) << right;
        EXPECT_TRUE(c.v != ui::VAlign::Top || top < 720 - 300 + 14) << top;
        EXPECT_TRUE(c.v != ui::VAlign::Bottom || bottom > 720 - 100 - 14) << bottom;
        EXPECT_TRUE(c.h != ui::HAlign::Center || std::fabs(midX - c.centreX) < 3) << midX;
        EXPECT_TRUE(c.v != ui::VAlign::Center || std::fabs(midY - c.centreY) < 6) << midY;
        // Whatever the alignment, the ink stays within the area: columns 100 to 500 and rows 420
        // to 620.
        EXPECT_GE(left, 100);
        EXPECT_LE(right, 500);
        EXPECT_GE(top, 720 - 300);
        EXPECT_LE(bottom, 720 - 100);
    }
}
