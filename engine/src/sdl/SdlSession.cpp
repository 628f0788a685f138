#include "SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "QuietStderr.h"

namespace eng::sdl {

bool SdlSession::start(std::string& error) {
    // Probing for a display prints the display libraries' own complaints
    // when there is none; the reason that counts is in SDL_GetError.
    const bool started = [] {
        QuietStderr quiet;
        return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    if (!started) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    video_ = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    fonts_ = true;
    // Before any loader thread decodes a picture, so the PNG reader is set
    // up on the main thread.
    IMG_Init(IMG_INIT_PNG);
    return true;
}

SdlSession::~SdlSession() {
    if (fonts_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace eng::sdl
