#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "SdlHandles.h"
#include "eng/texture/Texture.h"

namespace eng::sdl {

// The pixels of one picture and, once drawn, its SDL texture. The pixels
// are decoded on the texture cache's loader thread; the texture is made on
// the main thread at the first draw (SDL renderers are single-threaded) and
// the pixels are then let go, so a picture costs its memory once.
class SdlPicture {
  public:
    explicit SdlPicture(SurfacePtr pixels);
    ~SdlPicture();
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    // The texture on this renderer; null when it cannot be made. `life`
    // lives exactly as long as the renderer: a renderer frees its textures
    // itself when it goes, so a dead one must not be freed again.
    SDL_Texture* textureFor(SDL_Renderer* renderer, const std::shared_ptr<void>& life);

    // True when no pixel is see-through at all, so a copy at full opacity
    // needs no blending.
    bool opaque() const { return opaque_; }

    // The texture mirrored by `flip` (SDL_RendererFlip bits), made at its
    // first use; null where the renderer cannot hand its pixels back (only
    // the software renderer can, and only it gains from a mirrored copy).
    SDL_Texture* mirrored(int flip);

  private:
    void dropTextures();

    SurfacePtr pixels_;
    bool opaque_ = false;
    bool readable_ = false;  // the texture's pixels can be read back
    SDL_Texture* texture_ = nullptr;
    std::array<SDL_Texture*, 3> mirrored_{};  // horizontal, vertical, both
    SDL_Renderer* renderer_ = nullptr;
    std::weak_ptr<void> life_;
};

// The cache's decoder on the desktop: PNG (or any format SDL_image reads)
// to 32-bit pixels. Null for bytes that are not a picture.
TexturePtr decodePicture(const std::string& name, const std::vector<std::uint8_t>& bytes);

// The picture behind a cache texture; null for textures of another decoder.
SdlPicture* pictureOf(const Texture& texture);

}  // namespace eng::sdl
