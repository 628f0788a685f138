#include "eng/particles/ParticleSystem.h"

#include "eng/texture/TextureCache.h"

namespace eng {

Ptr<ParticleSystem> ParticleSystem::create(const ParticleParams& params) {
    auto system = eng::create<ParticleSystem>();
    if (system) system->setParams(params);
    return system;
}

void ParticleSystem::setParams(const ParticleParams& params) {
    params_ = params;
    setTexture(params.texture);
}

void ParticleSystem::setTexture(const std::string& name) {
    params_.texture = name;
    texture_ = TextureCache::shared().get(name);
}

}  // namespace eng
