/*
 * Ready-made settings for two particle effects, built on the defaults of ParticleParams.
 */
#include "eng/particles/ParticleParams.h"

namespace eng {

ParticleParams ParticleParams::galaxy() {
    ParticleParams p;
    p.totalParticles = 180;
    p.life = 3.5f;
    p.lifeVar = 1.2f;
    // Births match deaths at the average life: 180 / 3.5 is about 51 a second, which keeps the
    // emitter near its limit.
    p.emissionRate = p.totalParticles / p.life;
    p.angle = 90;
    p.angleVar = 360;
    p.speed = 50;
    p.speedVar = 12;
    // Negative pulls towards the emitter's origin; with the sideways push below, particles spiral.
    p.radialAccel = -70;
    p.tangentialAccel = 90;
    p.startSize = 32;
    p.startSizeVar = 8;
    p.startColor = {0.9f, 0.45f, 0.15f, 1};
    p.startColorVar = {0.1f, 0.1f, 0.05f, 0};
    p.endColor = {0.3f, 0.05f, 0.4f, 0};
    p.additive = true;
    return p;
}

ParticleParams ParticleParams::snow() {
    ParticleParams p;
    p.totalParticles = 600;
    p.life = 5;
    p.lifeVar = 1.5f;
    p.emissionRate = p.totalParticles / p.life;
    p.angle = -90;
    p.angleVar = 8;
    p.speed = 100;
    p.speedVar = 25;
    p.gravity = Vec2(0, -8);
    // Flakes start up to 640 to either side of the origin, on one level line.
    p.positionVar = Vec2(640, 0);
    p.startSize = 9;
    p.startSizeVar = 4;
    p.startColor = {1, 1, 1, 1};
    p.endColor = {1, 1, 1, 0};
    return p;
}

}  // namespace eng
