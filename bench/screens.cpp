// Every built screen of the game, entered as the game enters it (a fade from another screen), with
// its own pictures loaded afresh each time: the longest frame of every change, then, once settled,
// what one of its frames costs: draw calls, screens' worth of pixels filled and decoded texture bytes,
// each also with the renderer's shortcuts off (drawn whole, as before them); resident memory over an
// empty screen; and CPU time per frame (the whole process, the software rasteriser's threads too)
// against a screen of one full-screen opaque picture, measured in the same run.
#include "bench.h"

#include "core/engine.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"

#include "game.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kChanges = 3;
constexpr float kFade = 0.5f, kStep = 1.0f / 60;
constexpr int kSteadyFrames = 60;
// The yardstick: the title's backdrop, one opaque picture over the whole screen.
constexpr const char* kOnePicture = "mainscreen_bg.png";

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Frame {
    double busyMs, cpuMs;
};

// One frame as the game's loop runs it, then the rest of its 1/60 s asleep.
Frame pacedFrame(const std::function<void()>& before = {}) {
    eng::Engine& e = eng::Engine::get();
    const auto start = std::chrono::steady_clock::now();
    const double cpu = cpuMs();
    if (before) before();
    e.frame(kStep);
    glFinish();
    const Frame f{bench::msSince(start), cpuMs() - cpu};
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return f;
}

void showEmptyScreen() {
    eng::Engine::get().director().replaceScene(std::make_unique<eng::Scene>(), 1e-3f);
    for (int i = 0; i < 5; ++i) pacedFrame();
    malloc_trim(0);
}

double cpuPerSteadyFrame() {
    double cpu = 0;
    for (int i = 0; i < kSteadyFrames; ++i) cpu += pacedFrame().cpuMs;
    return cpu / kSteadyFrames;
}

double onePictureCpuMs = 0;
bool printFillBreakdown = false;

// The settled frame's fill (in screens' worth) and draw calls picture by picture, largest fill first.
void printFill(const char* screenName, eng::Renderer& r, double screen) {
    r.setFillBreakdown(true);
    pacedFrame();
    r.setFillBreakdown(false);
    auto by = r.lastFrame().byTexture;
    std::sort(by.begin(), by.end(), [](const auto& a, const auto& b) { return a.filledPixels > b.filledPixels; });
    std::printf("%s: fill %.3f screens, %d draw calls\n", screenName, r.lastFrame().filledPixels / screen,
                r.lastFrame().drawCalls);
    for (const auto& e : by)
        std::printf("  %.3f %2d  %s\n", e.filledPixels / screen, e.drawCalls,
                    e.tex ? e.tex->name().c_str() : "(none)");
}

void BM_OneFullScreenPicture(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    for (auto _ : state) {
        auto scene = std::make_unique<eng::Scene>();
        auto* s = scene->addChild(eng::make<eng::Sprite>(kOnePicture));
        const eng::Size vis = e.visibleSize();
        s->setPosition(vis.width / 2, vis.height / 2);
        s->setScale(vis.width / s->contentSize().width, vis.height / s->contentSize().height);
        e.director().replaceScene(std::move(scene), 1e-3f);
        for (int i = 0; i < 10; ++i) pacedFrame();
        onePictureCpuMs = cpuPerSteadyFrame();
        state.counters["draw_calls"] = e.renderer().lastFrame().drawCalls;
    }
    state.counters["cpu_ms_per_frame"] = onePictureCpuMs;
    showEmptyScreen();
}

void BM_Screen(benchmark::State& state, game::SceneId id) {
    eng::Engine& e = eng::Engine::get();
    std::vector<double> worst;
    long baseline = 0;
    for (auto _ : state) {
        game::resetToLaunchValues();
        showEmptyScreen();
        baseline = bench::residentBytes();
        if (e.textures().decodedBytes() != 0) return state.SkipWithError("pictures stayed from before");
        double longest = pacedFrame([id] { game::changeScene(id, kFade); }).busyMs;
        for (int i = 0; i < 300 && e.director().isTransitioning(); ++i)
            longest = std::max(longest, pacedFrame().busyMs);
        for (int i = 0; i < 30; ++i) longest = std::max(longest, pacedFrame().busyMs);
        worst.push_back(longest);
    }
    for (size_t i = 0; i < worst.size(); ++i)
        state.counters["change_" + std::to_string(i + 1) + "_ms"] = worst[i];
    state.counters["worst_ms"] = *std::max_element(worst.begin(), worst.end());

    eng::Renderer& r = e.renderer();
    const double screen = double(e.windowSize().width) * e.windowSize().height;
    pacedFrame();
    state.counters["draw_calls"] = r.lastFrame().drawCalls;
    state.counters["fill_screens"] = r.lastFrame().filledPixels / screen;
    if (printFillBreakdown) printFill(game::sceneName(id), r, screen);
    r.setShortcuts(false);
    pacedFrame();
    state.counters["draw_calls_whole"] = r.lastFrame().drawCalls;
    state.counters["fill_screens_whole"] = r.lastFrame().filledPixels / screen;
    r.setShortcuts(true);
    const size_t textures = e.textures().decodedBytes();
    state.counters["texture_MB"] = double(textures) / 1e6;
    malloc_trim(0);
    state.counters["resident_MB_over_empty"] = double(bench::residentBytes() - baseline) / 1e6;
    const double cpu = cpuPerSteadyFrame();
    r.setShortcuts(false);
    const double cpuWhole = cpuPerSteadyFrame();
    r.setShortcuts(true);
    state.counters["cpu_ms_per_frame"] = cpu;
    if (onePictureCpuMs > 0) {
        state.counters["cpu_vs_one_picture"] = cpu / onePictureCpuMs;
        state.counters["cpu_vs_one_picture_whole"] = cpuWhole / onePictureCpuMs;
    }
    showEmptyScreen();
}

// The bride's dress-up worn in each of its twelve dresses and hairstyles (the level shows what the
// shared look holds): the settled frame's fill for each, and the largest, since one screen's fill
// depends on what she wears.
void BM_DressUpFillByLook(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    eng::Renderer& r = e.renderer();
    const double screen = double(e.windowSize().width) * e.windowSize().height;
    double largest = 0;
    for (auto _ : state) {
        for (int n = 1; n <= 12; ++n) {
            game::resetToLaunchValues();
            game::BRIDGE_ODHANI = n;
            game::BRIDGE_HAIR = n;
            game::changeScene(game::SceneId::DressUpScene, 1e-3f);
            for (int i = 0; i < 40; ++i) pacedFrame();
            const double fill = r.lastFrame().filledPixels / screen;
            state.counters["fill_look_" + std::to_string(n)] = fill;
            largest = std::max(largest, fill);
        }
        showEmptyScreen();
    }
    state.counters["fill_largest"] = largest;
}

} // namespace

// The yardstick first, then every screen that is built, in the game's order.
void bench::registerScreenBenchmarks(bool fillBreakdown) {
    printFillBreakdown = fillBreakdown;
    game::registerScenes();
    benchmark::RegisterBenchmark("BM_OneFullScreenPicture", BM_OneFullScreenPicture)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (int i = 0; i <= int(game::SceneId::Ring_Wear); ++i) {
        const auto id = game::SceneId(i);
        if (!game::sceneExists(id)) continue;
        benchmark::RegisterBenchmark((std::string("BM_Screen/") + game::sceneName(id)).c_str(),
                                     [id](benchmark::State& s) { BM_Screen(s, id); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kChanges);
    }
    if (game::sceneExists(game::SceneId::DressUpScene))
        benchmark::RegisterBenchmark("BM_DressUpFillByLook", BM_DressUpFillByLook)->Iterations(1);
}
