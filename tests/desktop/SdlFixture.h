#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

    eng::sdl::SdlBackend* backend_ = nullptr;
    eng::Ptr<eng::Scene> scene_;
};

// Pixel helpers, on 0xAARRGGBB.
inline int red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
inline int green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
inline int blue(std::uint32_t p) {
    return p & 0xFF;
}
inline bool isBlack(std::uint32_t p) {
    return red(p) < 8 && green(p) < 8 && blue(p) < 8;
}
