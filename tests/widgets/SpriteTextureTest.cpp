/*
 * Checks that a sprite reports its picture's size and that background loads finish one per frame,
 * in the order requested, and only while the node that owns them lives. The loading tests put such
 * a node into the running scene, let it append each result to a log owned by the test, then step
 * frames and compare the log.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/Sprite.h"
#include "eng/texture/TextureCache.h"
#include "eng/texture/TextureLoads.h"

namespace {

using SpriteTexture = WidgetScene;

TEST_F(SpriteTexture, SpritesKnowTheirPictureSizes) {
    EXPECT_EQ(eng::Sprite::create("hits.png")->getContentSize(), eng::Size(206, 198));
    // A missing picture still gives a sprite that can be called, with an empty size instead of a
    // null pointer.
    EXPECT_EQ(eng::Sprite::create("nothing.png")->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(eng::Sprite::createEmpty(eng::Size(90, 450))->getContentSize(), eng::Size(90, 450));
    EXPECT_TRUE(eng::TextureCache::shared().contains("hits.png"));
}

// A layer that loads pictures in the background the way the logo scene does.
class LoadingLayer : public eng::Node {
  public:
    // The log is kept by reference, so it must outlive the layer; the tests declare it first.
    explicit LoadingLayer(std::vector<std::string>& log) : log_(log) {}
    void loadAll(const std::vector<std::string>& names) {
        for (const auto& name : names)
            loads_.load(name, [this, name](const eng::TexturePtr& t) {
                log_.push_back(name + (t ? "" : " missing"));
            });
    }

  private:
    std::vector<std::string>& log_;
    eng::TextureLoads loads_;
};

TEST_F(SpriteTexture, BackgroundLoadsCompleteOnePerFrameInOrder) {
    std::vector<std::string> log;
    eng::Ptr<LoadingLayer> layer(new LoadingLayer(log));
    scene->addChild(layer);
    layer->loadAll({"ui/btn.png", "ui/none.png", "fire.png"});
    EXPECT_TRUE(log.empty()) << "never within the request";
    tk::advance(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"ui/btn.png"}));
    tk::advance(2.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"ui/btn.png", "ui/none.png missing", "fire.png"}));
}

TEST_F(SpriteTexture, CompletionsOfAReleasedNodeAreDropped) {
    std::vector<std::string> log;
    {
        eng::Ptr<LoadingLayer> layer(new LoadingLayer(log));
        scene->addChild(layer);
        layer->loadAll({"ui/btn.png", "fire.png", "hits.png"});
        tk::advance(1.0 / 60);
        layer->removeFromParent();
    }
    // Half a second is about thirty frames, ample for the two outstanding loads to report if they
    // still could.
    tk::advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"ui/btn.png"}));
    EXPECT_EQ(eng::TextureCache::shared().pendingCount(), 0u);
}

}  // namespace
