/*
 * Gives texture sizes and builds a texture from a PNG's header alone: it has a name, width and
 * height but takes no pixels from the file.
 */
#include "eng/texture/Texture.h"

#include "eng/texture/PngSize.h"

namespace eng {

Size textureSize(const TexturePtr& texture) {
    return texture ? Size(float(texture->width()), float(texture->height())) : Size();
}

TexturePtr decodePngHeaderOnly(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto size = readPngSize(bytes);
    if (!size) return nullptr;
    return std::make_shared<Texture>(name, size->width, size->height);
}

}  // namespace eng
