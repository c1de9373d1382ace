// Entering each level of the game the way the level map does: a tap builds the level at once and
// shows it through a 1.0 s fade, frames paced at 60 Hz as on a phone. Reports the longest frame
// from the tap until the level has shown for half a second (a frame over 33 ms is a visible hitch)
// and what the level's pictures take decoded.
#include "bench.h"

#include "core/engine.h"
#include "game.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/registry.h"
#include "shell/scene_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace {

double pacedFrame() {
    const auto start = std::chrono::steady_clock::now();
    eng::Engine::get().frame(1.0f / 60);
    const double ms = bench::msSince(start);
    if (ms < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
    return ms;
}

// The first level scenes, entered from the map; the screens before them are not levels.
constexpr game::SceneId kLevels[] = {game::SceneId::Card_Make,   game::SceneId::Ring_Make,    game::SceneId::Ring_Make_2,
                                     game::SceneId::SpaScene,    game::SceneId::HandScene,    game::SceneId::LagScene,
                                     game::SceneId::MakeUpScene, game::SceneId::DressUpScene, game::SceneId::Boy_DressUp,
                                     game::SceneId::Ring_Wear};

void BM_EnterLevel(benchmark::State& state, game::SceneId level) {
    eng::Engine& e = eng::Engine::get();
    double longest = 0, bytes = 0;
    for (auto _ : state) {
        e.director().replaceScene(std::make_unique<eng::Scene>(), 1e-3f);
        for (int i = 0; i < 5; ++i) pacedFrame(); // the previous level's pictures are released
        const size_t before = e.textures().decodedBytes();
        const auto start = std::chrono::steady_clock::now();
        e.director().replaceScene(game::makeScene(level), 1.0f);
        double worst = bench::msSince(start) + pacedFrame(); // the tap builds the level
        for (int i = 0; i < 120 && e.director().isTransitioning(); ++i) worst = std::max(worst, pacedFrame());
        for (int i = 0; i < 30; ++i) worst = std::max(worst, pacedFrame());
        longest += worst;
        bytes += double(e.textures().decodedBytes() - std::min(before, e.textures().decodedBytes()));
    }
    e.director().replaceScene(std::make_unique<eng::Scene>(), 1e-3f);
    for (int i = 0; i < 5; ++i) pacedFrame();
    const double n = double(state.iterations());
    state.counters["longest_frame_ms"] = longest / n;
    state.counters["textures_MB"] = bytes / n / (1024.0 * 1024.0);
}

[[maybe_unused]] const bool registered = [] {
    game::registerScenes();
    for (game::SceneId level : kLevels)
        if (game::sceneExists(level))
            benchmark::RegisterBenchmark((std::string("BM_EnterLevel/") + game::sceneName(level)).c_str(), BM_EnterLevel, level)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    return true;
}();

} // namespace
