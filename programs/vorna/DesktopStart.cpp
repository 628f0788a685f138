/*
 * Creates the SDL back end and the sound output and turns their failures into lines on standard
 * error. The font is settled first, as its file goes into the back end's options. Only a back end
 * that cannot be created gives null; a missing font or sound device costs a message and the start
 * goes on.
 */
#include "DesktopStart.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "FontChoice.h"
#include "Product.h"

std::unique_ptr<eng::sdl::SdlBackend> startDesktop(const VornaOptions& options, bool scripted) {
    const FontChoice font = chooseFont(options.font, std::getenv(product::kFontVariable),
                                       [](const std::string& file) { return std::ifstream(file).good(); });
    if (!font.notice.empty()) std::fprintf(stderr, "vorna: %s\n", font.notice.c_str());

    eng::sdl::SdlOptions sdlOptions;
    sdlOptions.windowWidth = product::kWindowWidth;
    sdlOptions.windowHeight = product::kWindowHeight;
    sdlOptions.softwareRenderer = scripted;
    sdlOptions.deterministicLoads = scripted;
    // Played without a screen the game would run unseen for ever.
    sdlOptions.needDisplay = !scripted;
    sdlOptions.fontPath = font.file;
    std::string error;
    auto backend = eng::sdl::SdlBackend::create(sdlOptions, error);
    if (!backend) {
        if (error == eng::sdl::kNoDisplay) error += ": use --script";
        std::fprintf(stderr, "vorna: %s\n", error.c_str());
        return nullptr;
    }
    // This can be asked only now, since with an empty path the back end looks for an installed
    // font itself.
    if (backend->fontFile().empty()) std::fprintf(stderr, "vorna: %s\n", noFontMessage(options.font).c_str());
    return backend;
}

std::unique_ptr<eng::sdl::SdlAudio> startSound() {
    auto audio = std::make_unique<eng::sdl::SdlAudio>();
    if (!audio->isOpen()) std::fprintf(stderr, "vorna: no sound device found; sound is off\n");
    return audio;
}
