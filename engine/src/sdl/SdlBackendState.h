#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FontLibrary.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "SdlSession.h"
#include "TextFocus.h"
#include "eng/Scene.h"
#include "eng/sdl/SdlBackend.h"

namespace eng::sdl {

// Members are listed so that they go in the right order: the last scene's
// pictures and the font's textures before the renderer, the renderer before
// the window, SDL itself last.
struct SdlBackend::State {
    SdlOptions options;
    SdlSession session;
    WindowPtr window;
    RendererPtr renderer;
    // Lives exactly as long as `renderer` (see SdlPicture).
    std::shared_ptr<void> rendererLife;
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<FontLibrary> fonts;
    TextFocus focus;

    std::vector<InputEvent> input;
    bool mouseDown = false;
    bool minimised = false;
    bool quit = false;

    // The frame last drawn, kept so a screenshot can draw it again.
    Ptr<Scene> lastScene;
    float lastVeil = 0;
    bool drewFrame = false;
};

}  // namespace eng::sdl
