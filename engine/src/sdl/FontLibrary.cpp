/*
 * Opens one font file at the pixel sizes asked for, measures text with it and turns single lines
 * into white textures. measure, lineHeight and line all get their font through font(), and layout
 * wraps by calling measure. Opened sizes stay for the life of the object, while line textures and
 * layouts live in two caches that drop the least recently used entry beyond 512.
 */
#include "FontLibrary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "eng/sdl/TextWrap.h"

namespace eng::sdl {

namespace {

constexpr std::size_t kMaxLines = 512;
constexpr int kMinSize = 4, kMaxSize = 256;

bool readable(const std::string& path) {
    return !path.empty() && std::ifstream(path).good();
}

}  // namespace

std::string FontLibrary::locate(const std::string& preferred) {
    if (!preferred.empty()) return readable(preferred) ? preferred : "";
    for (const char* p :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"})
        if (readable(p)) return p;
    return "";
}

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)), lines_(kMaxLines), layouts_(kMaxLines) {}

TTF_Font* FontLibrary::font(int pixelSize) {
    if (path_.empty()) return nullptr;
    // The clamped size is also the map key, so requests for 300 and 400 both share the font opened
    // at 256.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(path_.c_str(), pixelSize));
    if (!f && !reported_) {
        // Once: text goes missing but the game keeps running.
        std::fprintf(stderr, "cannot open font %s: %s\n", path_.c_str(), TTF_GetError());
        reported_ = true;
    }
    // A font that failed to open is stored as null too, so the file is not tried again for that
    // size.
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

float FontLibrary::measure(const std::string& text, int pixelSize) {
    TTF_Font* f = font(pixelSize);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float FontLibrary::lineHeight(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

FontLibrary::Line FontLibrary::line(SDL_Renderer* renderer, const std::string& text, int pixelSize) {
    if (text.empty()) return {};
    // The separator keeps the size's digits apart from the text: size 1 with "2a" and size 12 with
    // "a" would otherwise share a key.
    const std::string key = std::to_string(pixelSize) + '\x1f' + text;
    if (const Cached* c = lines_.find(key)) return {c->texture.get(), c->width, c->height};
    TTF_Font* f = font(pixelSize);
    if (!f) return {};
    SurfacePtr s(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!s) return {};
    SdlTexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (!t) return {};
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // The new entry is the most recent, so the insert cannot evict it; the texture pointer handed
    // out lasts until later lines push the entry out.
    const Cached& c = lines_.insert(key, Cached{std::move(t), s->w, s->h});
    return {c.texture.get(), c.width, c.height};
}

const FontLibrary::Layout& FontLibrary::layout(const std::string& text, float maxWidth, int pixelSize) {
    // The width counts in whole pixels here and in the wrapping below, so 200.2 and 200.7 rightly
    // share one layout.
    const std::string key =
        std::to_string(pixelSize) + '\x1f' + std::to_string(static_cast<int>(maxWidth)) + '\x1f' + text;
    if (const Layout* kept = layouts_.find(key)) return *kept;
    Layout l;
    l.lines = wrapText(text, static_cast<float>(static_cast<int>(maxWidth)),
                       [&](const std::string& s) { return measure(s, pixelSize); });
    for (const std::string& line : l.lines) l.widths.push_back(measure(line, pixelSize));
    return layouts_.insert(key, std::move(l));
}

}  // namespace eng::sdl
