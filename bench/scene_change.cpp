// The longest frame while a scene of 200 pictures replaces another, started by a tap, frames paced
// at 60 per second as the game's loop does. Loaded on the workers during the fade, or all decoded
// at the tap (synchronously) before the replace. Both are run, in turns, within one benchmark; the
// worst change of each way is reported, so one bad change is never averaged away.
#include "bench.h"

#include "core/engine.h"
#include "input/dispatcher.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr float kFade = 0.5f, kStep = 1.0f / 60;

class TapScene : public eng::Scene {
public:
    explicit TapScene(std::function<void()> onTap) {
        eng::TouchListener l;
        l.onBegan = [](eng::Touch&) { return true; };
        l.onEnded = [fn = std::move(onTap)](eng::Touch&) { fn(); };
        eng::Engine::get().input().addTouchListener(this, std::move(l));
    }
};

std::unique_ptr<eng::Scene> pictureScene() {
    auto scene = std::make_unique<eng::Scene>();
    const eng::Size vis = eng::Engine::get().visibleSize();
    for (int i = 0; i < bench::kPictures; ++i) {
        auto* s = scene->addChild(eng::make<eng::Sprite>(bench::pictureName(i)));
        s->setScale(0.15f);
        s->setPosition((float(i % 20) + 0.5f) / 20 * vis.width, (float(i / 20) + 0.5f) / 10 * vis.height);
    }
    return scene;
}

// One frame as the game's loop runs it, then the rest of its 1/60 s asleep. Returns the busy part.
double pacedFrame() {
    eng::Engine& e = eng::Engine::get();
    const auto start = std::chrono::steady_clock::now();
    e.frame(kStep);
    glFinish();
    const double busy = bench::msSince(start);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return busy;
}

// Returns the longest frame from the tap until the new scene has shown for half a second,
// or a negative value if the pictures were still cached from before.
double longestFrameOfChange(bool synchronous) {
    eng::Engine& e = eng::Engine::get();
    auto start = std::make_unique<TapScene>([&e, synchronous] {
        auto next = pictureScene();
        if (synchronous) e.textures().finishLoading();
        e.director().replaceScene(std::move(next), kFade);
    });
    if (!e.director().runningScene()) e.director().runWithScene(std::move(start));
    else e.director().replaceScene(std::move(start), 1e-3f);
    for (int i = 0; i < 5; ++i) pacedFrame(); // the previous pictures are released
    if (e.textures().has(bench::pictureName(bench::kPictures - 1))) return -1;

    const eng::Vec2 at{100, 100};
    e.input().queueTouch(eng::TouchPhase::Began, 1, at);
    pacedFrame();
    e.input().queueTouch(eng::TouchPhase::Ended, 1, at);
    double longest = pacedFrame(); // the tap itself
    for (int i = 0; i < 300 && e.director().isTransitioning(); ++i) longest = std::max(longest, pacedFrame());
    for (int i = 0; i < 30; ++i) longest = std::max(longest, pacedFrame());
    return longest;
}

void BM_LongestFrameOfASceneChange(benchmark::State& state) {
    double workers = 0, atTap = 0;
    for (auto _ : state) {
        const double a = longestFrameOfChange(false), s = longestFrameOfChange(true);
        if (a < 0 || s < 0) {
            state.SkipWithError("pictures stayed cached between rounds");
            break;
        }
        workers = std::max(workers, a), atTap = std::max(atTap, s);
    }
    // Leave nothing running that holds the pictures, for the benchmarks after this one.
    eng::Engine::get().director().replaceScene(std::make_unique<eng::Scene>(), 1e-3f);
    for (int i = 0; i < 5; ++i) pacedFrame();
    state.counters["on_workers_worst_ms"] = workers;
    state.counters["at_tap_worst_ms"] = atTap;
    state.counters["ratio"] = atTap / workers;
}

} // namespace

BENCHMARK(BM_LongestFrameOfASceneChange)->Unit(benchmark::kMillisecond)->Iterations(5);
