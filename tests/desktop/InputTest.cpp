/*
 * Feeds made-up SDL events and direct back-end calls through the desktop back end and checks what
 * reaches touch listeners, text fields and the Director. The push helpers only place events on
 * SDL's queue, so backend_->pollEvents() must run before a test looks for their effect. The mouse
 * test also runs a frame after the poll, while text, window and quit events are checked straight
 * after it.
 */
#include <SDL.h>

#include <vector>

#include "SdlFixture.h"
#include "eng/Touch.h"
#include "eng/sdl/Image.h"
#include "eng/ui/TextField.h"

using namespace eng;

namespace {

// SDL_Event is a union, so the type decides which member may be filled. Motion claims the left
// button is held even when pushed after a release, so the back end has to remember the release
// itself to ignore it.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// The event holds its text in a fixed array of 32 bytes; a longer string is cut there, so long
// input has to be pushed in pieces.
void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

struct Seen {
    TouchPhase phase;
    Vec2 at;
};

}  // namespace

// Window y runs down and design y runs up over 720 units, so a press at window y 620 arrives at
// 720 - 620 = 100, and the motion at 520 arrives at 200.
TEST_F(SdlTest, TheMouseIsTheSingleTouchInDesignCoordinates) {
    std::vector<Seen> seen;
    auto target = Node::create();
    target->setContentSize({1280, 720});
    auto listener = TouchListener::create();
    // push_back returns nothing, so the comma operator supplies the bool that onBegan has to
    // return.
    listener->onBegan = [&](const Touch& t) { return seen.push_back({TouchPhase::Began, t.location}), true; };
    listener->onMoved = [&](const Touch& t) { seen.push_back({TouchPhase::Moved, t.location}); };
    listener->onEnded = [&](const Touch& t) { seen.push_back({TouchPhase::Ended, t.location}); };
    target->addTouchListener(listener);
    scene_->addChild(target);

    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 620);
    pushMouse(SDL_MOUSEMOTION, 200, 520);
    pushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);  // a second press while held is no new touch
    pushMouse(SDL_MOUSEBUTTONUP, 640, 360);
    pushMouse(SDL_MOUSEMOTION, 700, 300);  // moving without a press is no touch
    backend_->pollEvents();
    Director::get().runFrame(0);

    // Five events went in; the second press and the late motion must leave no record.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].at, Vec2(100, 100));  // origin at the bottom left
    EXPECT_EQ(seen[1].at, Vec2(200, 200));
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[2].at, Vec2(640, 360));
}

TEST_F(SdlTest, TypingGoesToTheTappedTextField) {
    auto field = ui::TextField::create();
    field->setContentSize({300, 40});
    field->setPosition(100, 100);
    field->setMaxLength(6);
    scene_->addChild(field);
    auto other = ui::TextField::create();
    other->setContentSize({300, 40});
    other->setPosition(100, 300);
    scene_->addChild(other);

    backend_->typeText("lost");  // nothing has the keyboard yet
    EXPECT_EQ(field->text(), "");

    tap({150, 120});
    ASSERT_TRUE(backend_->hasTextFocus());

    pushText("张");
    pushText("三");
    pushText("abc");
    backend_->pollEvents();
    EXPECT_EQ(field->text(), "张三abc");
    // Three presses take c, b and a; the fourth takes the three UTF-8 bytes of 三 together.
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_BACKSPACE);  // a whole Chinese character, not a byte of it
    backend_->pollEvents();
    EXPECT_EQ(field->text(), "张");
    // The limit of 6 counts characters, not bytes: one is there already, so five of these seven
    // fit.
    backend_->typeText("一二三四五六七");
    EXPECT_EQ(field->text(), "张一二三四五");  // cut at the field's length
    EXPECT_EQ(other->text(), "");

    pushKey(SDLK_RETURN);
    backend_->pollEvents();
    EXPECT_FALSE(backend_->hasTextFocus());

    // A field that leaves the screen loses the keyboard.
    tap({150, 320});
    ASSERT_TRUE(backend_->hasTextFocus());
    // No poll or frame runs between the removal and the check, so the focus has to be gone at
    // once.
    other->removeFromParent();
    EXPECT_FALSE(backend_->hasTextFocus());
    backend_->typeText("x");
    EXPECT_EQ(other->text(), "");
}

TEST_F(SdlTest, MinimisingStopsTheFrameLoopAndRestoringRestartsIt) {
    Director& d = Director::get();
    auto push = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_MINIMIZED);
    backend_->pollEvents();
    EXPECT_FALSE(d.isAnimating());
    const auto frames = d.frameCount();
    // Even a frame asked for directly must not count while the loop is stopped.
    d.runFrame(1000);
    EXPECT_EQ(d.frameCount(), frames);
    push(SDL_WINDOWEVENT_RESTORED);
    backend_->pollEvents();
    EXPECT_TRUE(d.isAnimating());
}

TEST_F(SdlTest, ClosingTheWindowAsksToQuit) {
    // Checked first, so that the flag seen at the end can only come from the event.
    EXPECT_FALSE(backend_->quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend_->pollEvents();
    EXPECT_TRUE(backend_->quitRequested());
}

TEST_F(SdlTest, WhatTheInputMethodComposesShowsUntilItIsTyped) {
    auto field = ui::TextField::create();
    field->setContentSize({400, 40});
    field->setPosition(100, 100);
    field->setFontSize(28);
    scene_->addChild(field);
    // The tap is queued by hand, with a frame after each half, so that the second frame can move
    // the clock on by 0.6 seconds. A lit caret would add pixels to the counts compared below.
    backend_->queueTouch(TouchPhase::Began, {150, 120});
    Director::get().runFrame(0);
    backend_->queueTouch(TouchPhase::Ended, {150, 120});
    Director::get().runFrame(toMicros(0.6));  // the caret is off now
    auto lit = [this] { return nonBlackIn(backend_->captureFrame(), 0, 0, 1280, 720); };
    const int empty = lit();
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, "zhong", sizeof(e.edit.text));
    SDL_PushEvent(&e);
    backend_->pollEvents();
    EXPECT_GT(lit(), empty);
    EXPECT_EQ(field->text(), "");  // composing is not typing
    pushText("中");
    backend_->pollEvents();
    EXPECT_EQ(field->text(), "中");
    field->setText("");
    // A composition left behind would still light pixels although the field's own text is empty.
    EXPECT_EQ(lit(), empty);  // the composition went with the typing
}
