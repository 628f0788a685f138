#pragma once

#include <string>

#include "eng/Node.h"
#include "eng/particles/ParticleParams.h"
#include "eng/particles/ParticleSim.h"
#include "eng/texture/Texture.h"

namespace eng {

// An emitter node. Its particles move with the frame (a per-frame step
// while it is in the running scene), the same with or without drawing;
// drawing back ends only show them.
class ParticleSystem : public Node {
  public:
    ParticleSystem();

    static Ptr<ParticleSystem> create(const ParticleParams& params);
    static Ptr<ParticleSystem> createGalaxy() { return create(ParticleParams::galaxy()); }
    static Ptr<ParticleSystem> createSnow() { return create(ParticleParams::snow()); }

    const ParticleParams& params() const { return params_; }
    void setParams(const ParticleParams& params);

    int totalParticles() const { return params_.totalParticles; }
    void setLife(float life) { params_.life = life; }
    float life() const { return params_.life; }
    void setLifeVar(float v) { params_.lifeVar = v; }
    float lifeVar() const { return params_.lifeVar; }
    void setGravity(const Vec2& g) { params_.gravity = g; }
    const Vec2& gravity() const { return params_.gravity; }
    void setSpeed(float s) { params_.speed = s; }
    float speed() const { return params_.speed; }
    void setSpeedVar(float v) { params_.speedVar = v; }
    float speedVar() const { return params_.speedVar; }
    void setStartColor(const ParticleColor& c) { params_.startColor = c; }
    const ParticleColor& startColor() const { return params_.startColor; }
    void setStartColorVar(const ParticleColor& c) { params_.startColorVar = c; }
    const ParticleColor& startColorVar() const { return params_.startColorVar; }
    void setEmissionRate(float rate) { params_.emissionRate = rate; }
    float emissionRate() const { return params_.emissionRate; }

    // Through the texture cache; the name stays also when it cannot be read.
    void setTexture(const std::string& name);
    const TexturePtr& texture() const { return texture_; }
    const std::string& textureName() const { return params_.texture; }

    const std::vector<Particle>& particles() const { return sim_.particles(); }
    void update(float seconds) override;

    // Emitters are seeded in the order they are made; an engine reset starts
    // the count again, so a scripted run shows the same flakes every time.
    static void resetSeeds();

  protected:
    void onEnter() override;

  private:
    ParticleParams params_;
    TexturePtr texture_;
    EmitterSim sim_;
};

}  // namespace eng
