#pragma once

#include "eng/Scene.h"
#include "eng/texture/Texture.h"
#include "eng/texture/TextureLoads.h"

// The first scene: fades the logo in while the map tile pictures load into
// the texture cache and the sounds are preloaded, then hands over to the
// title scene.
class LogoScene : public eng::Layer {
  public:
    // Pictures "tile/0.png" .. "tile/228.png" are loaded here; the title
    // scene comes once this many of them have arrived.
    static constexpr int kPreloadedTiles = 229;
    static constexpr int kLoadsBeforeTitle = 228;

    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<LogoScene> create();
    ~LogoScene() override;

    bool init() override;
    // One background picture load has completed (also for a missing file).
    void imageAsyncCallback(const eng::TexturePtr& picture);

    int finishedLoads() const { return finishedLoads_; }

  private:
    int finishedLoads_ = 0;
    // Pending completions are dropped with the layer, so none reaches it freed.
    eng::TextureLoads loads_;
};
