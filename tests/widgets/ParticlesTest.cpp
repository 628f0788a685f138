/*
 * Checks that particle systems keep the values set on their presets and that their particles move
 * with the frame clock. Movement depends on being in the scene, not on being drawn: a detached
 * system holds its particles still.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/particles/ParticleSystem.h"

namespace {

using Particles = WidgetScene;

TEST_F(Particles, PresetsKeepTheParametersTheGameSets) {
    auto galaxy = eng::ParticleSystem::createGalaxy();
    galaxy->setTexture("fire.png");
    ASSERT_TRUE(galaxy->texture());
    EXPECT_EQ(galaxy->textureName(), "fire.png");

    auto snow = eng::ParticleSystem::createSnow();
    snow->setLife(4);
    snow->setLifeVar(1);
    snow->setGravity(eng::Vec2(0, -10));
    snow->setSpeed(130);
    snow->setSpeedVar(30);
    // A copy of the preset's colour is changed and set back, which leaves its alpha as it was.
    auto color = snow->startColor();
    color.r = color.g = color.b = 0.9f;
    snow->setStartColor(color);
    auto var = snow->startColorVar();
    var.b = 0.1f;
    snow->setStartColorVar(var);
    // The life has to be set before this, since the rate is worked out from it: with a life of 4
    // it is a quarter of the particle total.
    snow->setEmissionRate(float(snow->totalParticles()) / snow->life());
    snow->setTexture("snow.png");  // not in the fixture: the name stays, no texture

    EXPECT_EQ(snow->life(), 4);
    EXPECT_EQ(snow->lifeVar(), 1);
    EXPECT_EQ(snow->gravity(), eng::Vec2(0, -10));
    EXPECT_EQ(snow->speedVar(), 30);
    EXPECT_FLOAT_EQ(snow->startColor().g, 0.9f);
    EXPECT_EQ(snow->startColor().a, eng::ParticleParams::snow().startColor.a) << "alpha unchanged";
    EXPECT_FLOAT_EQ(snow->startColorVar().b, 0.1f);
    EXPECT_FLOAT_EQ(snow->emissionRate(), snow->totalParticles() / 4.f);
    EXPECT_EQ(snow->textureName(), "snow.png");
    EXPECT_FALSE(snow->texture());
}

TEST_F(Particles, MoveWithTheFrameWhileInTheSceneWithoutAnyDrawing) {
    // The headless back end draws nothing: the frame alone moves them.
    auto snow = eng::ParticleSystem::createSnow();
    scene->addChild(snow);
    tk::advance(1);
    const auto shown = snow->particles().size();
    EXPECT_GT(shown, 0u);
    // Copied by value, so it keeps the old place for the comparison after the next half second.
    const eng::Vec2 first = snow->particles().front().position;
    tk::advance(0.5);
    EXPECT_NE(snow->particles().front().position, first);
    // Out of the scene they wait where they are.
    auto kept = snow->detachFromParent();  // keeps it alive
    // Both the number and a position are noted, as a paused system must neither add or drop
    // particles nor move them.
    const auto count = snow->particles().size();
    const eng::Vec2 at = snow->particles().front().position;
    tk::advance(1);
    EXPECT_EQ(snow->particles().size(), count);
    EXPECT_EQ(snow->particles().front().position, at);
}

}  // namespace
