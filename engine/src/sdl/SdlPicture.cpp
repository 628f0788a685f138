/*
 * Decodes picture bytes into a surface, hangs it on a cache Texture as backend data, and swaps the
 * surface for an SDL texture when a draw first asks for one. After that swap the texture is the
 * only copy of the pixels, and mirrored versions are made from it. The weak pointer to the
 * renderer's life tells whether the textures still exist and need destroying.
 */
#include "SdlPicture.h"

#include <SDL_image.h>

#include "PictureTextures.h"

namespace eng::sdl {

namespace {
// The deleter's type marks backend data made by decodePicture, so
// pictureOf never casts a foreign pointer.
struct PictureDeleter {
    // The pointer was stored as void, so it is cast back to its real type for the destructor to
    // run.
    void operator()(void* p) const { std::unique_ptr<SdlPicture>(static_cast<SdlPicture*>(p)); }
};

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

SdlPicture::SdlPicture(SurfacePtr pixels) : pixels_(std::move(pixels)) {
    // Decoded on the loader thread, so the scan costs the frame nothing.
    if (pixels_) opaque_ = hasNoSeeThroughPixel(*pixels_);
}

SdlPicture::~SdlPicture() {
    dropTextures();
}

void SdlPicture::dropTextures() {
    // The handles are cleared either way, but SDL is asked to destroy them only while their
    // renderer lives.
    const bool alive = !life_.expired();
    for (SDL_Texture*& t : mirrored_) {
        if (t && alive) SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (texture_ && alive) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

SDL_Texture* SdlPicture::textureFor(SDL_Renderer* renderer, const std::shared_ptr<void>& life) {
    // Comparing addresses is not enough, since a new renderer may sit where a dead one was; the
    // life check tells them apart.
    if (texture_ && renderer_ == renderer && !life_.expired()) return texture_;
    dropTextures();
    // The pixels go once a texture is made, so a picture already drawn on one renderer gives null
    // for another.
    if (!pixels_) return nullptr;
    // The software renderer keeps textures as plain pixels it can hand back,
    // which mirrored copies are made from.
    readable_ = isSoftware(renderer);
    texture_ = readable_ ? readableTexture(renderer, *pixels_)
                         : SDL_CreateTextureFromSurface(renderer, pixels_.get());
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    renderer_ = renderer;
    life_ = life;
    // Let go only after the texture exists, so a failed creation can be tried again at the next
    // draw.
    pixels_.reset();
    return texture_;
}

SDL_Texture* SdlPicture::mirrored(int flip) {
    if (!readable_ || !texture_ || life_.expired() || flip < 1 || flip > 3) return nullptr;
    // The flip bits 1 to 3 map to slots 0 to 2. A copy that could not be made stays null and is
    // tried again on the next call.
    SDL_Texture*& kept = mirrored_[static_cast<std::size_t>(flip - 1)];
    if (!kept) kept = mirroredTexture(renderer_, texture_, flip);
    return kept;
}

TexturePtr decodePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return nullptr;
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    SurfacePtr raw(IMG_Load_RW(in, 1));
    if (!raw) return nullptr;
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) return nullptr;
    // The size has to be read before the surface is moved into the picture on the next line.
    auto texture = std::make_shared<Texture>(name, pixels->w, pixels->h);
    auto picture = std::make_unique<SdlPicture>(std::move(pixels));
    texture->setBackendData(std::shared_ptr<void>(picture.release(), PictureDeleter{}));
    return texture;
}

SdlPicture* pictureOf(const Texture& texture) {
    // get_deleter gives null for any other deleter type and for an empty pointer, so both end
    // here.
    if (!std::get_deleter<PictureDeleter>(texture.backendData())) return nullptr;
    return static_cast<SdlPicture*>(texture.backendData().get());
}

}  // namespace eng::sdl
