// The desktop game: the SDL back end under the game, played in a window or
// driven by a script without a display.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "DesktopStart.h"
#include "Product.h"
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
#include "eng/storage/DataFolder.h"
#include "eng/storage/DeviceStorage.h"

namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder this program lives in, so its assets are found wherever it is
// started from; empty when the system does not say.
std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return "";
    path.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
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
    const std::vector<std::string> assets = assetFolders(*options, programFolder());
    if (!isFolder(assets.back())) {
        std::fprintf(stderr, "vorna: no asset folder at %s (see --assets)\n", assets.back().c_str());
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
    eng::Assets::setRoots(assets);
    eng::storage::DeviceStorage::setDefaultFolder(eng::storage::userDataFolder(product::kDataFolder));
    V::GameServer = options->server;

    auto backend = startDesktop(*options, scripted);
    if (!backend) return 1;
    eng::sdl::SdlBackend& sdl = *backend;
    eng::Director::get().setBackend(std::move(backend));
    eng::Audio::setBackend(startSound());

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
