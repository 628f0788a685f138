/*
 * Checks when a texture cache loads pictures and when it reports them. A synchronous get answers
 * at once, while an asynchronous load is answered from a later pump, one per sixtieth of a second
 * of game time unless the budget is raised. The fixture keeps a running clock that pumpAfter
 * advances and hands to the cache. The callbacks made by record append to one list, so a test
 * reads both the order and the frame of each completion from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Assets.h"
#include "eng/texture/TextureCache.h"

namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
        // The tests count completions frame by frame, so the outcome must not depend on how fast a
        // background read finishes.
        cache.setWaitForReads(true);
    }

    // Records every completion as "name:width" ("name:-" for no texture).
    eng::TextureCache::Completion record(const std::string& name) {
        // The name is captured by value because the callback runs after record has returned. The
        // fixture is captured by pointer, so it has to be alive whenever a callback runs.
        return [this, name](const eng::TexturePtr& t) {
            done.push_back(name + ":" + (t ? std::to_string(t->width()) : "-"));
        };
    }

    // Pumps once after `seconds` more game time.
    void pumpAfter(double seconds) {
        // pump is given the total time so far, not the step, so the clock must not go back within
        // a test.
        now += eng::toMicros(seconds);
        cache.pump(now);
    }
    // Pumps once after one 1/60 s frame.
    void pumpFrame() { pumpAfter(1.0 / 60); }

    eng::TextureCache cache;
    std::vector<std::string> done;
    eng::Micros now = 0;
};

TEST_F(TextureCacheTest, SyncLoadKnowsSizesAndSharesOneTexture) {
    auto a = cache.get("tile/2.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 30);
    EXPECT_EQ(a->height(), 90);
    EXPECT_EQ(cache.get("tile/2.png"), a);
    EXPECT_FALSE(cache.get("tile/missing.png"));
    EXPECT_FALSE(cache.get("tile/broken.png"));
}

TEST_F(TextureCacheTest, CompletionsComeInLaterFramesInRequestOrder) {
    cache.loadAsync("tile/1.png", record("1"));
    cache.loadAsync("tile/missing.png", record("missing"));
    cache.loadAsync("tile/0.png", record("0"));
    EXPECT_TRUE(done.empty()) << "never within the request";

    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"1:64"}));
    pumpFrame();
    // A failed load takes a turn of its own and keeps its place between the two good ones.
    EXPECT_EQ(done, (std::vector<std::string>{"1:64", "missing:-"}));
    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"1:64", "missing:-", "0:4"}));
    EXPECT_EQ(cache.pendingCount(), 0u);
    EXPECT_TRUE(cache.contains("tile/0.png"));
}

TEST_F(TextureCacheTest, CachedPictureStillCompletesLater) {
    cache.get("tile/0.png");
    cache.loadAsync("tile/0.png", record("0"));
    EXPECT_TRUE(done.empty());
    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"0:4"}));
}

TEST_F(TextureCacheTest, CancelledOwnerGetsNothing) {
    // The owners are told apart by address; the values of the two ints play no part.
    int owner = 0;
    int other = 0;
    cache.loadAsync("tile/0.png", record("mine"), &owner);
    cache.loadAsync("tile/1.png", record("other"), &other);
    cache.loadAsync("tile/2.png", record("mine2"), &owner);
    cache.cancelFor(&owner);
    // Five frames are more than three requests need at one a frame, so a cancelled one would have
    // shown up.
    for (int i = 0; i < 5; ++i) pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"other:64"}));
}

TEST_F(TextureCacheTest, CompletionMayRequestTheNextLoad) {
    cache.loadAsync("tile/0.png", [&](const eng::TexturePtr&) {
        done.push_back("first");
        cache.loadAsync("tile/1.png", record("second"));
    });
    // With room for five, the budget cannot be what holds the second load back: a load asked for
    // inside a completion waits for a later pump.
    cache.setCompletionsPerSlot(5);
    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"first"})) << "not in the frame that asked";
    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second:64"}));
}

TEST_F(TextureCacheTest, SlotBudgetLimitsCompletions) {
    cache.setCompletionsPerSlot(2);
    for (int i = 0; i < 3; ++i)
        cache.loadAsync("tile/" + std::to_string(i) + ".png", record(std::to_string(i)));
    pumpFrame();
    EXPECT_EQ(done.size(), 2u);
    pumpFrame();
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(TextureCacheTest, CompletionsFollowGameTimeNotThePumps) {
    for (int i = 0; i < 3; ++i)
        cache.loadAsync("tile/" + std::to_string(i) + ".png", record(std::to_string(i)));
    // The steps add up to 0, 0.01, 0.02 and about 0.053 s, which hold 0, 0, 1 and 3 whole
    // sixtieths.
    pumpAfter(0);
    EXPECT_TRUE(done.empty()) << "a frame of no time earns nothing";
    pumpAfter(0.01);
    EXPECT_TRUE(done.empty()) << "1/60 s has not passed yet";
    pumpAfter(0.01);
    EXPECT_EQ(done.size(), 1u);  // 0.02 s: one sixtieth passed
    pumpAfter(1.0 / 30);
    EXPECT_EQ(done.size(), 3u) << "a frame of 1/30 s earns two";
}

TEST_F(TextureCacheTest, IdleTimeSavesNothingUp) {
    // This second would be worth sixty completions if unused time were kept.
    pumpAfter(1);
    for (int i = 0; i < 3; ++i)
        cache.loadAsync("tile/" + std::to_string(i) + ".png", record(std::to_string(i)));
    pumpFrame();
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(TextureCacheTest, LoadsAfterTheLoaderStoppedStillComplete) {
    // At exit the loader thread is joined; anything asked for afterwards
    // completes with no texture rather than starting a new thread.
    cache.loadAsync("tile/1.png", record("before"));
    pumpFrame();
    cache.stopLoader();
    cache.loadAsync("tile/0.png", record("after"));
    pumpFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"before:64", "after:-"}));
    EXPECT_EQ(cache.pendingCount(), 0u);
    EXPECT_TRUE(cache.get("tile/0.png")) << "reading on the caller's thread still works";
}

}  // namespace
