#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "eng/Clock.h"
#include "eng/Ref.h"
#include "eng/particles/ParticleSystem.h"

namespace eng::sdl {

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

// The running emitters, each moved on by engine time whenever it is drawn.
// An emitter not drawn in a frame is forgotten.
class ParticleWorld {
  public:
    const EmitterSim& advance(ParticleSystem& emitter, Micros now);
    void endFrame();

  private:
    struct Entry {
        Ptr<ParticleSystem> emitter;  // held so the key never names a freed node
        EmitterSim sim;
        Micros last;
        bool seen;
    };
    std::unordered_map<const ParticleSystem*, Entry> sims_;
    std::uint32_t nextSeed_ = 1;
};

}  // namespace eng::sdl
