#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PixelProbe.h"
#include "TestKit.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/sdl/SdlBackend.h"

// A fresh engine drawing through the SDL back end into an offscreen window
// of the design size, with the software renderer (exact pixels).
class SdlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        tk::startEngine();
        eng::sdl::SdlOptions options;
        options.softwareRenderer = true;
        options.deterministicLoads = true;
        std::string error;
        auto b = eng::sdl::SdlBackend::create(options, error);
        ASSERT_TRUE(b) << error;
        backend_ = b.get();
        eng::Director::get().setBackend(std::move(b));
        eng::Director::get().createViewIfMissing("test");
        ASSERT_TRUE(backend_->hasView());
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    void TearDown() override {
        scene_.reset();
        tk::stopEngine();
    }

    // Draws a frame of no time and captures it.
    eng::sdl::Image frame() {
        eng::Director::get().runFrame(0);
        return backend_->captureFrame();
    }

    // A press and a release at a design point, each delivered by a frame of no time.
    void tap(const eng::Vec2& at) {
        backend_->queueTouch(eng::TouchPhase::Began, at);
        eng::Director::get().runFrame(0);
        backend_->queueTouch(eng::TouchPhase::Ended, at);
        eng::Director::get().runFrame(0);
    }

    eng::sdl::SdlBackend* backend_ = nullptr;
    eng::Ptr<eng::Scene> scene_;
};
