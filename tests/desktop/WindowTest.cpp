#include <SDL.h>

#include "PixelProbe.h"
#include "SdlFixture.h"
#include "TestPictures.h"
#include "eng/Sprite.h"
#include "eng/sdl/RunLoop.h"

using namespace eng;

// Exact fit: the design space is stretched to whatever size the window has,
// each axis on its own, for drawing and for the mouse alike.
TEST_F(SdlTest, AResizedWindowStretchesTheDesignSpace) {
    TestPictures pictures;
    auto sprite = Sprite::create(pictures.add("block.png", 100, 100, [](int, int) { return kRed; }));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    scene_->addChild(sprite);
    Vec2 touched;
    auto listener = TouchListener::create();
    listener->onBegan = [&](const Touch& t) { return touched = t.location, true; };
    sprite->addTouchListener(listener);

    // The back end's window: the only one there is.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 720);
    backend_->pollEvents();
    const sdl::Image image = frame();
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 720);
    EXPECT_EQ(red(image.at(45, 700)), 255);  // 100 design units are 50 pixels wide
    EXPECT_TRUE(isBlack(image.at(55, 700)));
    EXPECT_TRUE(isBlack(image.at(45, 610)));

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 700;
    SDL_PushEvent(&e);
    backend_->pollEvents();
    Director::get().runFrame(0);
    EXPECT_EQ(touched, Vec2(80, 20));
}

TEST_F(SdlTest, ThePlayLoopRunsUntilTheGameEndsOrTheWindowCloses) {
    int frames = 0;
    scene_->schedule(
        [&](float) {
            if (++frames == 3) Director::get().end();
        },
        0, "count");
    sdl::runInteractive(*backend_);
    EXPECT_EQ(frames, 3);

    Director::get().reset();
    SetUp();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    sdl::runInteractive(*backend_);
    EXPECT_TRUE(backend_->quitRequested());
}
