#pragma once

#include <string>
#include <vector>

#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/Scene.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/LayoutLookup.h"
#include "eng/ui/Widget.h"

// A running scene with the fixture layout on it, its container made modal
// the way pop-ups do it: it takes every touch and counts the tap-aways.
class WidgetScene : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
        scene = eng::Scene::create();
        director().runWithScene(scene);
        tk::runFrame();
    }

    eng::ui::Widget& openLayout() {
        auto root = eng::ui::loadLayout("Widgets/WidgetsLayer.csb");
        root->setName("layer_widgets");
        scene->addChild(root);
        auto modal = eng::TouchListener::create(true);
        modal->onBegan = [](const eng::Touch&) { return true; };
        modal->onEnded = [this](const eng::Touch&) { ++tapAways; };
        tk::find("layer_widgets/Panel_container")->addTouchListener(modal);
        return *root;
    }

    template <class T>
    T& widget(const std::string& path) {
        return eng::ui::find<T>(tk::find("layer_widgets"), path);
    }

    // Keeps the widget's touch events in events.
    void record(eng::ui::Widget& w) {
        w.addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) { events.push_back(t); });
    }

    eng::Ptr<eng::Scene> scene;
    int tapAways = 0;
    std::vector<eng::ui::TouchEventType> events;
};
