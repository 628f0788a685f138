#pragma once

#include <string>

#include "eng/Node.h"
#include "eng/texture/Texture.h"

namespace eng {

// A picture node. Its content size is its texture's size, 0 x 0 when the
// picture cannot be read (callers guard their divisions); an empty sprite
// shows nothing and has the size it was given. Anchored at its centre
// unless told otherwise.
class Sprite : public Node {
  public:
    // Through the texture cache.
    static Ptr<Sprite> create(const std::string& file);
    static Ptr<Sprite> createWithTexture(const TexturePtr& texture);
    static Ptr<Sprite> createEmpty(const Size& size);
    bool init() override;

    void setTexture(const std::string& file);
    void setTexture(const TexturePtr& texture);
    const TexturePtr& texture() const { return texture_; }
    // The file asked for, also when it could not be read.
    const std::string& file() const { return file_; }

  private:
    TexturePtr texture_;
    std::string file_;
};

}  // namespace eng
