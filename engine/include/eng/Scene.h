#pragma once

#include "eng/Node.h"

namespace eng {

// The root of one screen; the director runs one scene at a time (two during
// a fade). Its content size is the visible size.
class Scene : public Node {
  public:
    static Ptr<Scene> create() { return eng::create<Scene>(); }
    bool init() override;
};

// A full-screen node; its content size is the visible size, so a touch
// anywhere on the screen hits it.
class Layer : public Node {
  public:
    static Ptr<Layer> create() { return eng::create<Layer>(); }
    bool init() override;
};

// A new scene holding a new layer of type L (made by L::create()); the
// scene stays empty when the layer fails to initialise.
template <class L>
Ptr<Scene> sceneWith() {
    Ptr<Scene> scene = Scene::create();
    Ptr<L> layer = L::create();
    if (layer) scene->addChild(layer);
    return scene;
}

}  // namespace eng
