#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "eng/Geometry.h"
#include "eng/particles/ParticleParams.h"

namespace eng {

struct Particle {
    Vec2 position;  // in the emitter's space
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float life = 0;  // seconds left
    float size = 0;
    float sizeStep = 0;  // per second
    ParticleColor color;
    ParticleColor colorStep;  // per second
};

// The particles of one emitter, moved by its parameters. Each emitter has
// its own seeded generator, so a scripted run shows the same flakes every time.
class EmitterSim {
  public:
    explicit EmitterSim(std::uint32_t seed) : random_(seed) {}
    void step(const ParticleParams& params, float seconds);
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    float spread();  // -1 .. 1
    void emit(const ParticleParams& params);
    void move(Particle& p, const ParticleParams& params, float seconds) const;

    std::mt19937 random_;
    std::vector<Particle> particles_;
    float emitDue_ = 0;
    float elapsed_ = 0;
};

}  // namespace eng
