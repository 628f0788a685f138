#pragma once

#include <map>
#include <string>
#include <vector>

#include "RecentCache.h"
#include "SdlHandles.h"

namespace eng::sdl {

// The game's one font at every size it is asked for, and the textures of
// the text lines drawn with it (white; drawing tints them).
class FontLibrary {
  public:
    // The font file to use: `preferred` when given (empty when it cannot be
    // read), else the first Chinese font found among the usual Debian paths.
    // Empty when none exists.
    static std::string locate(const std::string& preferred);

    explicit FontLibrary(std::string path);
    bool available() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    float measure(const std::string& text, int pixelSize);
    float lineHeight(int pixelSize);

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // Null texture for an empty line or when the font is missing.
    Line line(SDL_Renderer* renderer, const std::string& text, int pixelSize);

    // A text cut into lines within maxWidth pixels (0: only at "\n"), with
    // each line's width; kept for the texts drawn lately.
    struct Layout {
        std::vector<std::string> lines;
        std::vector<float> widths;
    };
    const Layout& layout(const std::string& text, float maxWidth, int pixelSize);

  private:
    TTF_Font* font(int pixelSize);

    struct Cached {
        SdlTexturePtr texture;
        int width = 0, height = 0;
    };

    std::string path_;
    bool reported_ = false;
    std::map<int, FontPtr> fonts_;
    RecentCache<Cached> lines_;
    RecentCache<Layout> layouts_;
};

}  // namespace eng::sdl
