// The window's events: the mouse becomes the single touch, the keyboard
// types into the focused text field, minimising sends the game to the
// background.
#include "SdlBackendState.h"
#include "eng/Application.h"
#include "eng/Director.h"

namespace eng::sdl {

namespace {

// With an Application running, the change goes through it; without one, only the Director's
// animation is stopped or started.
void goToBackground(bool background) {
    Application* app = Application::instance();
    Director& d = Director::get();
    if (background) {
        if (app)
            app->enterBackground();
        else
            d.stopAnimation();
    } else {
        if (app)
            app->enterForeground();
        else
            d.startAnimation();
    }
}

// One hide or restore can arrive as several window events. The minimised flag lets only the first
// of them act, so each move to the background is matched by one return.
void handleWindow(SdlBackend::State& s, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!s.minimised) {
                s.minimised = true;
                // A press in progress ends with the window.
                if (s.mouseDown) s.input.push_back({TouchPhase::Cancelled, 0, {}});
                // With the press forgotten, a button release that arrives later is ignored and the
                // touch does not end twice.
                s.mouseDown = false;
                goToBackground(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (s.minimised) {
                s.minimised = false;
                goToBackground(false);
            }
            break;
        default:
            break;
    }
}

// Letters do not come through here but as SDL_TEXTINPUT. Return and Escape both just give up the
// focus; the text typed so far stays in the field.
void handleKey(SdlBackend::State& s, const SDL_KeyboardEvent& e) {
    if (!s.focus.active()) return;
    switch (e.keysym.sym) {
        case SDLK_BACKSPACE:
            s.focus.backspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            s.focus.clear();
            break;
        default:
            break;
    }
}

// Mouse positions are converted as each event is handled, so the queued input already holds design
// coordinates.
Vec2 designPoint(int x, int y) {
    return Director::get().screenToDesign({static_cast<float>(x), static_cast<float>(y)});
}

void handle(SdlBackend::State& s, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(s, e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // There is only one touch, so other buttons and a second press during a held one are
            // ignored.
            if (e.button.button != SDL_BUTTON_LEFT || s.mouseDown) break;
            // A tap elsewhere takes the keyboard from a field; tapping a
            // field gives it back during this touch.
            if (s.focus.active()) s.focus.clear();
            s.mouseDown = true;
            s.input.push_back({TouchPhase::Began, 0, designPoint(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Movement without the button held is hovering, which a touch does not have.
            if (s.mouseDown) s.input.push_back({TouchPhase::Moved, 0, designPoint(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was taken. One whose press was cancelled by
            // minimising is dropped here.
            if (e.button.button != SDL_BUTTON_LEFT || !s.mouseDown) break;
            s.mouseDown = false;
            s.input.push_back({TouchPhase::Ended, 0, designPoint(e.button.x, e.button.y)});
            break;
        case SDL_TEXTINPUT:
            s.focus.type(e.text.text);
            break;
        case SDL_TEXTEDITING:
            // compose replaces the earlier composing text, whereas type adds to the field's text.
            s.focus.compose(e.edit.text);
            break;
        case SDL_KEYDOWN:
            handleKey(s, e.key);
            break;
        default:
            break;
    }
}

}  // namespace

void SdlBackend::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(*s_, e);
}

// Sleeps until the first event or the timeout, then drains whatever else has queued up, so a burst
// of events is handled in one call.
void SdlBackend::waitForEvents(int milliseconds) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, milliseconds)) handle(*s_, e);
    pollEvents();
}

}  // namespace eng::sdl
