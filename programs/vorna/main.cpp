// The desktop game: the SDL back end under the game, played in a window or
// driven by a script without a display.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ScriptedRun.h"
#include "VornaOptions.h"
#include "app/AppStart.h"
#include "app/StartOnMap.h"
#include "data/V.h"
#include "eng/Application.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/audio/Audio.h"
#include "eng/sdl/RunLoop.h"
#include "eng/sdl/SdlAudio.h"
#include "eng/sdl/SdlBackend.h"

namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Releases the game's scenes, then sound and window, in that order.
void shutDown() {
    eng::Audio::stopAll();
    eng::Director::get().reset();
    eng::Audio::setBackend(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parseVornaOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "vorna: %s\n%s", error.c_str(), vornaUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(vornaUsage().c_str(), stdout);
        return 0;
    }
    if (!isFolder(options->assets)) {
        std::fprintf(stderr, "vorna: no asset folder at %s (see --assets)\n", options->assets.c_str());
        return 2;
    }
    const bool scripted = !options->script.empty();
    std::optional<eng::script::Script> script;
    if (scripted) {
        script = loadScript(options->script);
        if (!script) return 2;
        // No display and no sound card needed, unless the caller chose drivers;
        // the dummy video driver still gives a window surface to draw in.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    eng::Assets::setRoot(options->assets);
    V::GameServer = options->server;

    eng::sdl::SdlOptions sdlOptions;
    sdlOptions.softwareRenderer = scripted;
    sdlOptions.deterministicLoads = scripted;
    sdlOptions.fontPath = options->font;
    auto backend = eng::sdl::SdlBackend::create(sdlOptions, error);
    if (!backend) {
        std::fprintf(stderr, "vorna: %s\n", error.c_str());
        return 1;
    }
    eng::sdl::SdlBackend& sdl = *backend;
    eng::Director::get().setBackend(std::move(backend));
    eng::Audio::setBackend(std::make_unique<eng::sdl::SdlAudio>());

    vorna_app_init();
    eng::Application* app = eng::Application::instance();
    if (!app || !app->launch() || !sdl.hasView()) {
        std::fprintf(stderr, "vorna: the game could not start\n");
        shutDown();
        return 1;
    }
    if (options->startMap >= 0) StartOnMap(options->startMap);
    int code = 0;
    if (scripted)
        code = runScript(*script, sdl);
    else
        eng::sdl::runInteractive(sdl);
    shutDown();
    return code;
}
