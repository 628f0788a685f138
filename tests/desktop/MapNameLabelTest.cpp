// The name of a tapped person, drawn above the map as the player sees it.
#include <algorithm>

#include "MapScriptKit.h"
#include "eng/Clock.h"

namespace {

// Map 0: column 28 holds the town guard, 民团团丁.
constexpr int kGuardColumn = 28;

// The design-space rows and columns where two frames differ.
struct Changed {
    float left = 1e9f, right = -1, bottom = 1e9f, top = -1;
};
Changed changedBetween(const eng::sdl::Image& a, const eng::sdl::Image& b) {
    Changed c;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                const float dx = static_cast<float>(x), dy = static_cast<float>(a.height - 1 - y);
                c.left = std::min(c.left, dx), c.right = std::max(c.right, dx);
                c.bottom = std::min(c.bottom, dy), c.top = std::max(c.top, dy);
            }
    return c;
}

}  // namespace

TEST_F(MapScriptTest, APersonsNameShowsWholeOnOneLineAboveTheMap) {
    // Scrolled so that the guard stands at the player's x in the middle.
    auto probe = MapScene::createScene(0, 640, MapScene::kFacingRight, 2);
    eng::Director::get().replaceScene(probe);
    eng::Director::get().runFrame(0);
    ASSERT_TRUE(MapScene::Instance);
    const eng::Node* guard = MapScene::Instance->getChildByTag(kGuardColumn);
    ASSERT_TRUE(guard);
    const int scroll = static_cast<int>(guard->getPositionX()) + 2 - 640;
    eng::Director::get().replaceScene(MapScene::createScene(0, 640, MapScene::kFacingRight, scroll));
    eng::Director::get().runFrame(0);

    tap({640, 400});
    eng::Director::get().runFrame(eng::toMicros(0.3));
    eng::Node* label = MapScene::Instance->getChildByName("npcname");
    ASSERT_TRUE(label);
    const eng::sdl::Image named = frame();
    label->setVisible(false);
    const Changed name = changedBetween(named, frame());

    ASSERT_GE(name.right, 0) << "the name draws nothing";
    // One line of 40-point text standing on y 650, wider than its 150-wide
    // area: all four characters, none pushed onto a line below.
    EXPECT_GE(name.bottom, 645);
    EXPECT_LE(name.top - name.bottom, 55);
    EXPECT_GT(name.right - name.left, 150);
    EXPECT_NEAR((name.left + name.right) / 2, 640, 10);
}
