#pragma once

#include <string>

#include "eng/texture/TextureCache.h"

namespace eng {

// Background loads owned by whatever holds this member (a node, usually):
// when the holder goes, its completions still pending are dropped, so none
// ever reaches a freed object.
class TextureLoads {
  public:
    explicit TextureLoads(TextureCache& cache = TextureCache::shared()) : cache_(cache) {}
    ~TextureLoads() { cancelAll(); }
    TextureLoads(const TextureLoads&) = delete;
    TextureLoads& operator=(const TextureLoads&) = delete;

    void load(const std::string& name, TextureCache::Completion done) {
        cache_.loadAsync(name, std::move(done), this);
    }
    void cancelAll() { cache_.cancelFor(this); }

  private:
    TextureCache& cache_;
};

}  // namespace eng
