#pragma once

#include <string>

#include "eng/Geometry.h"

namespace eng {

// A colour with alpha, each channel 0..1.
struct ParticleColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// How an emitter makes and moves its particles. A value and its variance
// give the range value - variance .. value + variance each particle draws
// from. Angles in degrees, counter-clockwise from the positive x axis.
struct ParticleParams {
    int totalParticles = 100;
    float duration = -1;      // seconds of emitting; -1 forever
    float emissionRate = 25;  // particles per second
    float life = 4;
    float lifeVar = 0;
    float angle = 90;
    float angleVar = 0;
    float speed = 50;
    float speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0;
    float radialAccelVar = 0;
    float tangentialAccel = 0;
    float tangentialAccelVar = 0;
    Vec2 positionVar;  // where around the emitter particles are born
    float startSize = 16;
    float startSizeVar = 0;
    float endSize = -1;  // -1 keeps the start size
    float endSizeVar = 0;
    ParticleColor startColor;
    ParticleColor startColorVar{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0};
    ParticleColor endColorVar{0, 0, 0, 0};
    bool additive = false;
    std::string texture;

    // A swirl of warm light drawn in to its centre.
    static ParticleParams galaxy();
    // Flakes drifting down over the width of the screen.
    static ParticleParams snow();
};

}  // namespace eng
