/*
 * Simulates one emitter's particles in coordinates relative to the emitter. step() moves the
 * living particles, drops the dead and then emits new ones, so a newborn is first moved in the
 * following step. emit() fixes each particle's random values and its rates of change at birth, and
 * move() just applies them.
 */
#include "eng/particles/ParticleSim.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265f;
// Long stalls are not caught up particle by particle.
constexpr float kMaxStep = 0.1f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// Each call advances the generator, so adding, removing or reordering calls changes the particles
// a given seed produces.
float EmitterSim::spread() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

void EmitterSim::emit(const ParticleParams& p) {
    Particle q;
    q.position = {p.positionVar.x * spread(), p.positionVar.y * spread()};
    // The floor also keeps the divisions by life below away from zero.
    q.life = std::max(0.05f, p.life + p.lifeVar * spread());
    const float angle = (p.angle + p.angleVar * spread()) * kPi / 180.0f;
    const float speed = p.speed + p.speedVar * spread();
    q.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    q.radialAccel = p.radialAccel + p.radialAccelVar * spread();
    q.tangentialAccel = p.tangentialAccel + p.tangentialAccelVar * spread();
    q.size = std::max(0.0f, p.startSize + p.startSizeVar * spread());
    // A negative endSize means the particle keeps its starting size, and no random number is drawn
    // for it.
    const float endSize = p.endSize < 0 ? q.size : std::max(0.0f, p.endSize + p.endSizeVar * spread());
    q.sizeStep = (endSize - q.size) / q.life;
    auto pick = [this](const ParticleColor& c, const ParticleColor& v) {
        return ParticleColor{clamp01(c.r + v.r * spread()), clamp01(c.g + v.g * spread()),
                             clamp01(c.b + v.b * spread()), clamp01(c.a + v.a * spread())};
    };
    q.color = pick(p.startColor, p.startColorVar);
    const ParticleColor end = pick(p.endColor, p.endColorVar);
    // Change per second, so that the end colour is reached as life runs out.
    q.colorStep = {(end.r - q.color.r) / q.life, (end.g - q.color.g) / q.life, (end.b - q.color.b) / q.life,
                   (end.a - q.color.a) / q.life};
    particles_.push_back(q);
}

void EmitterSim::move(Particle& q, const ParticleParams& p, float dt) const {
    const float len = std::hypot(q.position.x, q.position.y);
    // A particle exactly at the origin has no direction, so it gets neither radial nor tangential
    // pull, and the division by zero is avoided.
    Vec2 radial = len > 0 ? Vec2(q.position.x / len, q.position.y / len) : Vec2();
    // The radial direction turned by a quarter: (1, 0) becomes (0, 1). It must be taken before
    // radial is scaled in the next statement.
    const Vec2 tangential(-radial.y * q.tangentialAccel, radial.x * q.tangentialAccel);
    radial = radial * q.radialAccel;
    // Velocity changes first, and the position then uses the new velocity.
    q.velocity = q.velocity + (radial + tangential + p.gravity) * dt;
    q.position = q.position + q.velocity * dt;
    q.size = std::max(0.0f, q.size + q.sizeStep * dt);
    q.color = {clamp01(q.color.r + q.colorStep.r * dt), clamp01(q.color.g + q.colorStep.g * dt),
               clamp01(q.color.b + q.colorStep.b * dt), clamp01(q.color.a + q.colorStep.a * dt)};
    q.life -= dt;
}

void EmitterSim::step(const ParticleParams& p, float seconds) {
    // A stall of 0.5 seconds counts as 0.1, for the emitter's duration as well.
    const float dt = std::min(seconds, kMaxStep);
    if (dt <= 0) return;
    for (Particle& q : particles_) move(q, p, dt);
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& q) { return q.life <= 0; }),
        particles_.end());
    elapsed_ += dt;
    // A negative duration emits without end. Once emission stops, later steps still move and
    // remove the particles that are left.
    const bool emitting = p.duration < 0 || elapsed_ < p.duration;
    if (!emitting || p.emissionRate <= 0) return;
    const float every = 1.0f / p.emissionRate;
    emitDue_ += dt;
    // The time left over carries to the next step: at 50 a second one is due every 0.02, so a step
    // of 0.05 emits two and keeps about 0.01.
    while (emitDue_ >= every && static_cast<int>(particles_.size()) < p.totalParticles) {
        emit(p);
        emitDue_ -= every;
    }
    // A full emitter does not save up particles for later.
    emitDue_ = std::min(emitDue_, every);
}

}  // namespace eng
