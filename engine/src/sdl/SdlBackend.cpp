/*
 * Ties the engine to an SDL window, renderer, fonts and input. create starts SDL and sets up the
 * shared texture cache, and createView later adds the window, renderer and canvas; until then
 * drawing is skipped. drawFrame remembers the scene and veil it was given, and captureFrame draws
 * them again to read the pixels. Touches wait in a queue until collectInput takes them, while
 * typed text goes straight to the focus.
 */
#include "eng/sdl/SdlBackend.h"

#include <cstring>

#include "Painter.h"
#include "SdlBackendState.h"
#include "SdlPicture.h"
#include "eng/Director.h"
#include "eng/texture/TextureCache.h"

namespace eng::sdl {

namespace {
// SDL falls back to drivers that draw into memory when there is no screen.
bool showsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlOptions& options, std::string& error) {
    auto state = std::make_unique<State>();
    state->options = options;
    // Both failure exits come before the shared texture cache is touched, so a failed create
    // leaves its decoder as it was.
    if (!state->session.start(error)) return nullptr;
    if (options.needDisplay && !showsWindows()) {
        error = kNoDisplay;
        return nullptr;
    }
    // A missing font does not fail the creation: locate then gives an empty path, and the library
    // measures text as 0 wide and draws none.
    state->fonts = std::make_unique<FontLibrary>(FontLibrary::locate(options.fontPath));
    // Typing goes to a text field only once one is tapped.
    SDL_StopTextInput();
    TextureCache& cache = TextureCache::shared();
    // The cache is shared by the whole process, so this decoder stays in force until the
    // destructor replaces it.
    cache.setDecoder(decodePicture);
    cache.setWaitForReads(options.deterministicLoads);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(state)));
}

SdlBackend::SdlBackend(std::unique_ptr<State> state) : s_(std::move(state)) {
    s_->focus.install();
}

SdlBackend::~SdlBackend() {
    s_->focus.uninstall();
    // Pictures decoded from here on are for a back end without pixels.
    TextureCache::shared().setDecoder(decodePngHeaderOnly);
}

bool SdlBackend::hasView() const {
    return s_->window != nullptr;
}

void SdlBackend::createView(const std::string& title) {
    // A second call changes nothing, not even the title.
    if (s_->window) return;
    // The drawing-context bits the game asked for, for renderers that draw
    // through OpenGL.
    const ContextAttributes& a = Director::get().getContextAttributes();
    // SDL reads these attributes when it creates the window and its context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (s_->options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const Size design = Director::get().getDesignSize();
    // A window size of 0 or less in the options means the design size, chosen for width and height
    // separately.
    const int width = s_->options.windowWidth > 0 ? s_->options.windowWidth : static_cast<int>(design.width);
    const int height =
        s_->options.windowHeight > 0 ? s_->options.windowHeight : static_cast<int>(design.height);
    s_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, flags));
    if (!s_->window) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        return;
    }
    // SDL looks at this hint when a texture is created, so it is set before there is a renderer to
    // create any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!s_->options.softwareRenderer)
        s_->renderer.reset(SDL_CreateRenderer(s_->window.get(), -1, SDL_RENDERER_ACCELERATED));
    // Serves both as the chosen software renderer and as the fallback when no accelerated one can
    // be made.
    if (!s_->renderer) s_->renderer.reset(SDL_CreateRenderer(s_->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!s_->renderer) {
        SDL_Log("cannot draw in the window: %s", SDL_GetError());
        return;
    }
    // Made along with the renderer and handed to textureFor beside it in every paint; the 0 it
    // holds carries no meaning here.
    s_->rendererLife = std::make_shared<int>(0);
    s_->canvas = std::make_unique<SdlCanvas>(s_->renderer.get(), Director::get().getDesignSize());
}

const std::string& SdlBackend::fontFile() const {
    return s_->fonts->path();
}

std::string SdlBackend::viewTitle() const {
    return s_->window ? SDL_GetWindowTitle(s_->window.get()) : "";
}

Size SdlBackend::frameSize() const {
    if (!s_->window) return Director::get().getDesignSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(s_->window.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::collectInput(std::vector<InputEvent>& out) {
    // Events are appended after whatever the caller's list holds, then cleared here so that each
    // is delivered once.
    out.insert(out.end(), s_->input.begin(), s_->input.end());
    s_->input.clear();
}

void SdlBackend::drawFrame(const FrameDraw& frame) {
    // Kept in a Ptr, so the scene is still there if captureFrame draws it after this call.
    s_->lastScene = Ptr<Scene>(frame.scene);
    s_->lastVeil = frame.veil;
    s_->drewFrame = true;
    // The scene is remembered even without a canvas, but captureFrame then still returns an empty
    // image.
    if (!s_->canvas) return;
    drawScene();
    SDL_RenderPresent(s_->renderer.get());
}

void SdlBackend::drawScene() {
    SdlCanvas& canvas = *s_->canvas;
    // The design size may have been set after the view was made.
    canvas.setDesignSize(Director::get().getDesignSize());
    canvas.beginFrame();
    if (s_->lastScene) {
        PaintContext ctx{canvas, *s_->fonts, s_->rendererLife, &s_->focus, Director::get().now()};
        SdlNodePainter painter(ctx);
        drawTree(*s_->lastScene, painter);
    }
    // Drawn last so that the veil lies over the whole scene; without a scene it goes onto the
    // freshly begun frame.
    canvas.drawVeil(s_->lastVeil);
}

Image SdlBackend::captureFrame() {
    Image image;
    if (!s_->canvas || !s_->drewFrame) return image;
    // The scene is drawn afresh because SDL does not promise the back buffer's contents after a
    // present. Nothing is presented here, so the window keeps showing the last frame.
    drawScene();
    const Size out = s_->canvas->outputSize();
    image.width = static_cast<int>(out.width);
    image.height = static_cast<int>(out.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (SDL_RenderReadPixels(s_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                             image.width * 4) != 0)
        return {};
    return image;
}

bool SdlBackend::saveScreenshot(const std::string& file, std::string& error) {
    const Image image = captureFrame();
    if (image.empty()) {
        error = s_->canvas ? "nothing has been drawn yet" : "there is no window to draw in";
        return false;
    }
    return savePng(image, file, error);
}

void SdlBackend::queueTouch(TouchPhase phase, const Vec2& point) {
    // Joins the same queue as other input, so a scripted touch reaches the game at the next
    // collectInput, in order of arrival.
    s_->input.push_back({phase, 0, point});
}

void SdlBackend::typeText(const std::string& utf8) {
    s_->focus.type(utf8);
}

bool SdlBackend::hasTextFocus() const {
    return s_->focus.active();
}

bool SdlBackend::quitRequested() const {
    return s_->quit;
}

}  // namespace eng::sdl
