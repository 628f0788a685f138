/*
 * Scene node around an emitter simulation: it holds the settings and texture and steps the
 * simulation from its scheduled update, which onEnter() requests.
 */
#include "eng/particles/ParticleSystem.h"

#include "eng/texture/TextureCache.h"

namespace eng {

namespace {
std::uint32_t nextSeed = 1;
}  // namespace

// Seeds follow the order of creation, so after resetSeeds() the same order gives each system the
// same seed again.
ParticleSystem::ParticleSystem() : sim_(nextSeed++) {}

void ParticleSystem::resetSeeds() {
    nextSeed = 1;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    sim_.step(params_, seconds);
}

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
