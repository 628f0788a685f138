// One frame of a busy scene, and one touch over many listeners, on the
// headless back end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/HeadlessBackend.h"

using namespace eng;

namespace {

constexpr int kTimers = 200;
constexpr int kActions = 100;

// Paints nothing but runs the engine's draw walk, world transforms and all,
// as a drawing back end does before it hands pictures to the GPU.
struct NullPainter : NodePainter {
    void paint(Node&, const Affine& world, float) override { benchmark::DoNotOptimize(world); }
    void pushClip(const Affine&, const Rect&) override {}
    void popClip() override {}
};

class WalkingBackend : public HeadlessBackend {
  public:
    void drawFrame(const FrameDraw& frame) override {
        if (frame.scene) benchmark::DoNotOptimize(drawTree(*frame.scene, painter_));
    }

  private:
    NullPainter painter_;
};

// A scene of `nodes` nodes: 40 layers of pictures, 200 keyed timers on
// them (repeating, 0.05 s to 2 s), 100 endless actions.
Ptr<Scene> buildScene(int nodes) {
    auto scene = Scene::create();
    const int layers = 40;
    std::vector<Node*> all;
    for (int l = 0; l < layers; ++l) {
        auto layer = Node::create();
        scene->addChild(layer, l % 3);
        all.push_back(layer.get());
    }
    for (int i = layers; i < nodes; ++i) {
        auto n = Node::create();
        n->setContentSize({64, 64});
        n->setPosition(static_cast<float>(i % 1280), static_cast<float>(i % 720));
        n->setTag(i);
        all[i % layers]->addChild(n, i % 2);
        all.push_back(n.get());
    }
    static int sink = 0;
    for (int t = 0; t < kTimers; ++t) {
        Node* n = all[(t * 7) % all.size()];
        n->schedule([](float) { ++sink; }, 0.05f + 0.01f * static_cast<float>(t % 196),
                    "t" + std::to_string(t));
    }
    for (int a = 0; a < kActions; ++a) {
        Node* n = all[(a * 13 + 3) % all.size()];
        auto move = MoveBy::create(0.5f, {10, 0});
        n->runAction(
            RepeatForever::create(Sequence::create(move, move->reverse(), FadeTo::create(0.2f, 128))));
    }
    return scene;
}

template <class Back>
void runFrames(benchmark::State& state) {
    Director& d = Director::get();
    d.reset();
    d.setBackend(std::make_unique<Back>());
    d.runWithScene(buildScene(static_cast<int>(state.range(0))));
    const Micros frame = d.frameIntervalMicros();
    for (auto _ : state) d.runFrame(frame);
    state.counters["nodes"] = static_cast<double>(state.range(0));
    state.counters["actions"] = static_cast<double>(d.actions().runningCount());
    state.counters["timers"] = static_cast<double>(d.scheduler().timerCount());
    d.reset();
}

void BM_Frame(benchmark::State& state) {
    runFrames<HeadlessBackend>(state);
}
void BM_FrameWithTreeWalk(benchmark::State& state) {
    runFrames<WalkingBackend>(state);
}

// Every node carries a listener that declines, so each touch asks them all.
// The listeners hang `depth` levels of plain parents below the scene.
void touchDispatch(benchmark::State& state, int depth) {
    Director& d = Director::get();
    d.reset();
    auto scene = Scene::create();
    Node* parent = scene.get();
    for (int level = 0; level < depth; ++level) {
        auto layer = Node::create();
        layer->setPosition(static_cast<float>(level), 0);
        parent->addChild(layer);
        parent = layer.get();
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto n = Node::create();
        n->setContentSize({64, 64});
        n->setPosition(static_cast<float>(i % 1200), 300);
        auto l = TouchListener::create();
        Node* raw = n.get();
        l->onBegan = [raw](const Touch& t) { return raw->hitTest(t.location) && raw->getTag() == -2; };
        n->addTouchListener(l);
        parent->addChild(n, i % 3);
    }
    d.runWithScene(scene);
    TouchDispatcher& touches = d.touches();
    for (auto _ : state) {
        touches.dispatch(scene.get(), TouchPhase::Began, 0, {640, 320});
        touches.dispatch(scene.get(), TouchPhase::Ended, 0, {640, 320});
    }
    state.counters["listeners"] = count;
    state.counters["depth"] = depth;
    d.reset();
}

void BM_TouchDispatch(benchmark::State& state) {
    touchDispatch(state, 0);
}
// Two more parent levels above every listener.
void BM_TouchDispatchDeep(benchmark::State& state) {
    touchDispatch(state, 2);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTreeWalk)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchDispatch)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchDispatchDeep)->Arg(2000)->Unit(benchmark::kMicrosecond);
