/*
 * Moves pictures between files and Image, whose pixels are 32-bit ARGB rows with no gaps, by way
 * of SDL surfaces.
 */
#include "eng/sdl/Image.h"

#include <SDL_image.h>

#include <cstring>

#include "SdlHandles.h"

namespace eng::sdl {

bool savePng(const Image& image, const std::string& file, std::string& error) {
    if (image.empty()) {
        error = "nothing has been drawn yet";
        return false;
    }
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it; the cast only satisfies SDL's signature, as saving just reads.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                    image.width, image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!s || IMG_SavePNG(s.get(), file.c_str()) != 0) {
        error = std::string("cannot write ") + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

Image loadPicture(const std::string& file) {
    SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) return {};
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) return {};
    Image image;
    image.width = s->w;
    image.height = s->h;
    image.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s.get());
    // Rows are copied one at a time because a surface's pitch may exceed width * 4, while the
    // image's rows follow each other directly.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * s->w],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s.get());
    return image;
}

}  // namespace eng::sdl
