// Frames drawn by the desktop back end with the software renderer into a
// window of the design size (SDL's dummy video driver: no display needed).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/LogoScene.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/Sprite.h"
#include "eng/sdl/SdlBackend.h"
#include "eng/ui/Text.h"

using namespace eng;

namespace {

// Resident memory of this process in MB.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

sdl::SdlBackend* startDesktop() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Director& d = Director::get();
    d.reset();
    Assets::setRoots({VORNA_BUILT_ASSET_DIR, VORNA_ASSET_DIR});
    sdl::SdlOptions options;
    options.softwareRenderer = true;
    options.deterministicLoads = true;
    std::string error;
    auto backend = sdl::SdlBackend::create(options, error);
    if (!backend) return nullptr;
    sdl::SdlBackend* raw = backend.get();
    d.setBackend(std::move(backend));
    d.createViewIfMissing("bench");
    return raw;
}

void runFor(double seconds) {
    Director& d = Director::get();
    for (Micros t = 0; t < toMicros(seconds); t += d.frameIntervalMicros())
        d.runFrame(d.frameIntervalMicros());
}

// The logo half faded in, drawn again and again (the scene itself does no
// work per frame but count its picture loads).
void BM_LogoSceneDraw(benchmark::State& state) {
    sdl::SdlBackend* backend = startDesktop();
    if (!backend) return state.SkipWithError("SDL did not start");
    auto scene = LogoScene::createScene();
    Director::get().runWithScene(scene);
    runFor(1.5);
    const FrameDraw frame{scene.get(), 0};
    for (auto _ : state) backend->drawFrame(frame);
    state.counters["rss_MB"] = residentMegabytes();
    scene.reset();
    Director::get().reset();
}

// A folder holding one 64 x 64 picture with a soft edge; it becomes the
// asset folder, so the sprites find the picture by its name.
std::string smallPictureFolder() {
    const std::string folder = "/tmp/vorna-bench-sprites";
    mkdir(folder.c_str(), 0700);
    sdl::Image image;
    image.width = image.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool edge = x < 4 || y < 4 || x >= 60 || y >= 60;
            image.pixels.push_back(edge ? 0x80FFFFFFu : 0xFF3080C0u);
        }
    std::string error;
    sdl::savePng(image, folder + "/sprite.png", error);
    return folder;
}

// Whole frames of the frame loop over the scene, once it is set up by a
// frame of no time; then the engine is let go.
void timeFrames(benchmark::State& state, Ptr<Scene> scene) {
    Director& d = Director::get();
    d.runWithScene(scene);
    d.runFrame(0);
    for (auto _ : state) d.runFrame(d.frameIntervalMicros());
    state.counters["rss_MB"] = residentMegabytes();
    scene.reset();
    d.reset();
}

// 50 two-line Chinese labels of 240 x 60 spread over the view.
void addLabels(Scene& scene) {
    for (int i = 0; i < 50; ++i) {
        auto label = ui::Text::create("第" + std::to_string(i) + "回 少年初入江湖\n拜师学艺,行侠仗义", 22);
        label->setTextAreaSize({240, 60});
        label->setPosition(static_cast<float>((i * 97) % 1100), static_cast<float>((i * 61) % 660));
        scene.addChild(label, 5);
    }
}

// 300 sprites and 50 two-line Chinese labels, a third of the sprites
// mirrored and some turned, through whole frames of the frame loop.
// Argument 0: the game's own tile pictures (31 000 pixels on average, the
// sprites together cover the screen ten times over); 1: 64 x 64 pictures.
// Every seventh sprite is turned and so drawn as triangles, which is most
// of either frame's time.
void BM_SpritesAndLabelsFrame(benchmark::State& state) {
    if (!startDesktop()) return state.SkipWithError("SDL did not start");
    const bool small = state.range(0) == 1;
    if (small) Assets::setRoot(smallPictureFolder());
    auto scene = Scene::create();
    for (int i = 0; i < 300; ++i) {
        auto sprite = Sprite::create(small ? "sprite.png" : "tile/" + std::to_string(i % 229) + ".png");
        sprite->setPosition(static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720));
        if (i % 3 == 0) sprite->setScaleX(-1);
        if (i % 7 == 0) sprite->setRotation(static_cast<float>(i % 90));
        scene->addChild(sprite, i % 3);
    }
    addLabels(*scene);
    timeFrames(state, std::move(scene));
}

// A map as the game shows one: its background (1280 x 720, opaque) and 300
// people pictures (about 100 x 180 each) standing in a row along the ground
// with the gaps maps leave between pictures, a third of them facing the
// other way, and the same 50 labels. The row starts just left of the view
// and runs far past its right edge, as a long map does: "on_screen" counts
// the pictures the view shows, the rest cost only the walk.
void BM_MapRowFrame(benchmark::State& state) {
    if (!startDesktop()) return state.SkipWithError("SDL did not start");
    auto scene = Scene::create();
    auto background = Sprite::create("bg/0.png");
    background->setPosition(640, 360);
    scene->addChild(background, -1);
    static const float kGaps[] = {16, 48, 32, 64, 2, 30};
    float left = -60;
    int onScreen = 0;
    for (int i = 0; i < 300; ++i) {
        auto person = Sprite::create("tile/" + std::to_string(100 + i % 129) + ".png");
        const float width = person->getContentSize().width;
        person->setAnchorPoint({0.5f, 0});
        person->setPosition(left + width / 2, 96);
        if (i % 3 == 0) person->setScaleX(-1);
        onScreen += left < 1280 && left + width > 0;
        left += width + kGaps[i % 6];
        scene->addChild(person);
    }
    addLabels(*scene);
    state.counters["on_screen"] = onScreen;
    timeFrames(state, std::move(scene));
}

// One large picture turning, as the title's dragon does: turned pictures
// are drawn as textured triangles.
void BM_TurningPictureFrame(benchmark::State& state) {
    if (!startDesktop()) return state.SkipWithError("SDL did not start");
    auto scene = Scene::create();
    auto sprite = Sprite::create("tile/0.png");
    sprite->setPosition(640, 360);
    sprite->setScale(2);
    scene->addChild(sprite);
    Director& d = Director::get();
    d.runWithScene(scene);
    float angle = 0;
    for (auto _ : state) {
        sprite->setRotation(angle += 1.5f);
        d.runFrame(d.frameIntervalMicros());
    }
    state.counters["pixels"] = sprite->getContentSize().width * sprite->getContentSize().height * 4;
    scene.reset();
    d.reset();
}

}  // namespace

BENCHMARK(BM_LogoSceneDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesAndLabelsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapRowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurningPictureFrame)->Unit(benchmark::kMillisecond);
