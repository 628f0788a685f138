#include "SdlPicture.h"

#include <SDL_image.h>

namespace eng::sdl {

namespace {
// The deleter's type marks backend data made by decodePicture, so
// pictureOf never casts a foreign pointer.
struct PictureDeleter {
    void operator()(void* p) const { std::unique_ptr<SdlPicture>(static_cast<SdlPicture*>(p)); }
};
}  // namespace

SdlPicture::~SdlPicture() {
    if (texture_ && !life_.expired()) SDL_DestroyTexture(texture_);
}

SDL_Texture* SdlPicture::textureFor(SDL_Renderer* renderer, const std::shared_ptr<void>& life) {
    if (texture_ && renderer_ == renderer && !life_.expired()) return texture_;
    if (texture_ && !life_.expired()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (!pixels_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, pixels_.get());
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    renderer_ = renderer;
    life_ = life;
    pixels_.reset();
    return texture_;
}

TexturePtr decodePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return nullptr;
    SurfacePtr raw(IMG_Load_RW(in, 1));
    if (!raw) return nullptr;
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>(name, pixels->w, pixels->h);
    auto picture = std::make_unique<SdlPicture>(std::move(pixels));
    texture->setBackendData(std::shared_ptr<void>(picture.release(), PictureDeleter{}));
    return texture;
}

SdlPicture* pictureOf(const Texture& texture) {
    if (!std::get_deleter<PictureDeleter>(texture.backendData())) return nullptr;
    return static_cast<SdlPicture*>(texture.backendData().get());
}

}  // namespace eng::sdl
