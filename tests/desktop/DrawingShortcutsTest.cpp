// The desktop draws some pictures by cheaper ways (mirrored copies made
// once, opaque pictures copied without blending, nothing for pictures out
// of view or at no opacity): each must give the very pixels of the plain way.
#include <algorithm>

#include "PixelProbe.h"
#include "SdlFixture.h"
#include "TestPictures.h"
#include "eng/Sprite.h"

using namespace eng;

namespace {

// Different in every corner and partly see-through, so any wrong mirroring
// or blending shows.
std::uint32_t lopsided(int x, int y) {
    const std::uint32_t alpha = x < 6 ? 0x40u : (y < 4 ? 0x00u : 0xFFu);
    return alpha << 24 | static_cast<std::uint32_t>(x * 9) << 16 | static_cast<std::uint32_t>(y * 11) << 8 |
           0x80u;
}

// A sprite over a grey backdrop, so blending has something to mix with.
Ptr<Sprite> addOnBackdrop(Scene& scene, const std::string& backdrop, const std::string& file) {
    auto back = Sprite::create(backdrop);
    back->setPosition(640, 360);
    scene.addChild(back, -1);
    auto sprite = Sprite::create(file);
    sprite->setPosition(640.4f, 360.3f);
    scene.addChild(sprite);
    return sprite;
}

}  // namespace

// A mirrored sprite shows exactly the picture mirrored in its file.
TEST_F(SdlTest, MirroredSpritesShowTheMirroredPictureExactly) {
    TestPictures pictures;
    const std::string backdrop = pictures.add("grey.png", 200, 200, [](int, int) { return 0xFF606060u; });
    constexpr int w = 40, h = 30;
    const std::string file = pictures.add("lopsided.png", w, h, lopsided);
    struct Case {
        float scaleX, scaleY;
        bool acrossX, acrossY;
        std::uint8_t opacity;
    };
    const Case cases[] = {{-1, 1, true, false, 255},
                          {1, -1, false, true, 255},
                          {-1, -1, true, true, 255},
                          {-1, 1, true, false, 128},
                          {1, -1, false, true, 40}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string mirrored = pictures.add(
            "m" + std::to_string(n++) + ".png", w, h,
            [&](int x, int y) { return lopsided(c.acrossX ? w - 1 - x : x, c.acrossY ? h - 1 - y : y); });
        scene_->removeAllChildren();
        addOnBackdrop(*scene_, backdrop, mirrored)->setOpacity(c.opacity);
        const sdl::Image expected = frame();
        scene_->removeAllChildren();
        auto sprite = addOnBackdrop(*scene_, backdrop, file);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setOpacity(c.opacity);
        const sdl::Image drawn = frame();
        EXPECT_TRUE(drawn.pixels == expected.pixels) << "scale " << c.scaleX << "," << c.scaleY;
    }
}

// An opaque picture covers what is below at full opacity and still blends
// when faded, also when the same picture is drawn both ways in one frame.
TEST_F(SdlTest, OpaquePicturesCoverAtFullOpacityAndBlendWhenFaded) {
    TestPictures pictures;
    const std::string white = pictures.add("white.png", 300, 100, [](int, int) { return kWhite; });
    const std::string redFile = pictures.add("red.png", 40, 40, [](int, int) { return kRed; });
    auto back = Sprite::create(white);
    back->setPosition(640, 360);
    scene_->addChild(back);
    const float xs[] = {560, 640, 720};
    const std::uint8_t opacities[] = {255, 128, 255};
    for (int i = 0; i < 3; ++i) {
        auto sprite = Sprite::create(redFile);
        sprite->setPosition(xs[i], 360);
        sprite->setOpacity(opacities[i]);
        scene_->addChild(sprite);
    }
    const sdl::Image image = frame();
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t p = pixelAt(image, xs[i], 360);
        EXPECT_EQ(red(p), 255) << i;
        EXPECT_EQ(green(p), opacities[i] == 255 ? 0 : 127) << i;
    }
}

// Pictures wholly out of view or at no opacity draw nothing; one that is
// only partly out of view still shows its part, however it is placed.
TEST_F(SdlTest, OnlyPicturesWhollyOutOfViewOrInvisibleAreLeftOut) {
    TestPictures pictures;
    const std::string file = pictures.add("green.png", 64, 64, [](int, int) { return kGreen; });
    struct Case {
        Vec2 at;
        float scaleX, rotation;
        std::uint8_t opacity;
        Vec2 probe;  // a point that shows green, or black when nothing shows
        bool shows;
    };
    const Case cases[] = {
        {{-31, 360}, 1, 0, 255, {0.5f, 360}, true},       // left edge, one pixel in
        {{1311, 360}, -1, 0, 255, {1279.5f, 360}, true},  // right edge, mirrored
        {{640, 751}, 1, 0, 255, {640, 719.5f}, true},     // top edge
        {{-20, -20}, 1, 45, 255, {0.5f, 0.5f}, true},     // turned across a corner
        {{-33, 360}, 1, 0, 255, {0.5f, 360}, false},      // wholly left of the view
        {{640, 753}, -1, 0, 255, {640, 719.5f}, false},   // wholly above, mirrored
        {{-60, -60}, 1, 30, 255, {0.5f, 0.5f}, false},    // turned, wholly out
        {{640, 360}, 1, 0, 0, {640, 360}, false},         // no opacity
        {{640, 360}, 1, 20, 0, {640, 360}, false},        // turned, no opacity
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        auto sprite = Sprite::create(file);
        sprite->setPosition(c.at);
        sprite->setScaleX(c.scaleX);
        sprite->setRotation(c.rotation);
        sprite->setOpacity(c.opacity);
        scene_->addChild(sprite);
        const sdl::Image image = frame();
        const std::uint32_t p = pixelAt(image, c.probe.x, c.probe.y);
        if (c.shows) {
            EXPECT_EQ(green(p), 255) << c.at.x << "," << c.at.y;
        } else {
            EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(),
                                    [](std::uint32_t q) { return isBlack(q); }))
                << c.at.x << "," << c.at.y;
        }
    }
}

// Leaving out a picture out of view leaves out only its own drawing: its
// children may stand in view.
TEST_F(SdlTest, ChildrenOfAPictureOutOfViewStillShow) {
    TestPictures pictures;
    const std::string file = pictures.add("blue.png", 32, 32, [](int, int) { return kBlue; });
    auto parent = Sprite::create(file);
    parent->setPosition(-200, 360);
    auto child = Sprite::create(file);
    child->setPosition(840, 0);
    parent->addChild(child);
    scene_->addChild(parent);
    const sdl::Image image = frame();
    EXPECT_EQ(blue(pixelAt(image, 624, 344)), 255);  // its centre
}
