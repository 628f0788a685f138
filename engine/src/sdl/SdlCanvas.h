#pragma once

#include <vector>

#include "SdlHandles.h"
#include "eng/Geometry.h"

namespace eng::sdl {

class SdlPicture;

struct Tint {
    Uint8 r = 255, g = 255, b = 255;
    bool white() const { return r == 255 && g == 255 && b == 255; }
};

// An opacity (0 to 1) as an SDL alpha.
Uint8 alphaOf(float opacity);

// Draws in node space: every call takes the node's world transform (design
// space, y up) and maps it to the pixels of the renderer's output, each axis
// stretched on its own (exact fit). Pictures go through textured triangles,
// so rotation, mirroring and squeezes come out as the transform says.
class SdlCanvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const Size& design);

    SDL_Renderer* sdl() const { return renderer_; }
    void setDesignSize(const Size& design) { design_ = design; }
    // Output pixels per design unit, vertically (text is drawn at this scale
    // so it stays sharp in a large window).
    float pixelScale() const { return design_.height > 0 ? output_.height / design_.height : 1; }
    // Reads the output size and clears to black.
    void beginFrame();
    Size outputSize() const { return output_; }

    // `source` in picture pixels (y down); `target` in node space. With the
    // texture's picture, opaque and mirrored copies take cheaper ways that
    // give the same pixels. Pictures wholly outside the output cost nothing.
    void drawPicture(SDL_Texture* texture, const Rect& source, const Affine& world, const Rect& target,
                     const Tint& tint, float opacity, SdlPicture* picture = nullptr);
    void fillRect(const Affine& world, const Rect& target, const Tint& color, float opacity);
    // Children drawn until popClip are cut at this rectangle (its on-screen
    // bounds), inside any clip already in force.
    void pushClip(const Affine& world, const Rect& target);
    void popClip();

    // A full-screen black veil of this opacity (0..1), for fades.
    void drawVeil(float opacity);

    // Node space to output pixels.
    Vec2 toPixels(const Affine& world, const Vec2& local) const;

  private:
    bool copyAligned(SDL_Texture* texture, SdlPicture* picture, const Rect& source, const Vec2 (&corners)[4],
                     const Tint& tint, float opacity);
    void copy(SDL_Texture* texture, SdlPicture* picture, const SDL_Rect& src, const SDL_FRect& dst, int flip,
              const Tint& tint, Uint8 alpha);
    bool outsideOutput(float x0, float y0, float x1, float y1, float margin) const;
    void applyClip();

    SDL_Renderer* renderer_;
    Size design_;
    Size output_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace eng::sdl
