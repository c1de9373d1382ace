#include "core/engine.h"

#include "action/action.h"
#include "audio/audio.h"
#include "core/log.h"
#include "core/scheduler.h"
#include "core/store.h"
#include "input/dispatcher.h"
#include "render/renderer.h"
#include "render/shader.h"
#include "render/texture_cache.h"
#include "render/window.h"
#include "scene/director.h"

#include <SDL.h>

#include <cstdlib>

#ifndef MARIGOLD_DEFAULT_ASSETS
#define MARIGOLD_DEFAULT_ASSETS "assets"
#endif

namespace eng {

namespace {
Engine* g_engine = nullptr;

std::filesystem::path resolveAssets(const std::filesystem::path& asked) {
    if (!asked.empty()) return asked;
    if (const char* a = std::getenv("MARIGOLD_ASSETS"); a && *a) return a;
    return MARIGOLD_DEFAULT_ASSETS;
}
} // namespace

Engine& Engine::get() { return *g_engine; }
bool Engine::exists() { return g_engine != nullptr; }

Engine::Engine(const EngineOptions& o) {
    g_engine = this;
    assetDir_ = resolveAssets(o.assetDir);
    dataDir_ = o.dataDir.empty() ? writableFolder() : o.dataDir;
    std::filesystem::create_directories(dataDir_);
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    input_ = std::make_unique<Dispatcher>();
    bool gl = false;
    // A GL view is made only if none exists: one window per engine.
    if (!o.nullRenderer && !window_) {
        window_ = std::make_unique<Window>(o.title, o.windowWidth, o.windowHeight, o.offscreen, o.resizable);
        gl = window_->ok();
        if (!gl) {
            ENG_LOGE("engine", "drawing is off: no GL context");
            window_.reset();
        }
    }
    shaders_ = std::make_unique<ShaderCache>(gl);
    textures_ = std::make_unique<TextureCache>(assetDir_, o.loaderThreads, gl);
    renderer_ = std::make_unique<Renderer>(gl);
    audio_ = makeAudio(o.audio, assetDir_);
    store_ = std::make_unique<Store>(dataDir_ / "store.txt");
    director_ = std::make_unique<Director>();
    int w = o.windowWidth, h = o.windowHeight;
    if (window_) window_->drawableSize(w, h);
    setWindowSize(w, h);
}

Engine::~Engine() {
    director_->end();
    emptyGraveyard();
    director_.reset();
    audio_.reset();
    renderer_.reset();
    textures_.reset();
    shaders_.reset();
    window_.reset();
    g_engine = nullptr;
}

void Engine::setWindowSize(int w, int h) {
    windowSize_ = {float(std::max(1, w)), float(std::max(1, h))};
    // Fixed height: 1024 design units tall, as wide as the window's shape allows.
    visibleSize_ = {1024.f * windowSize_.width / windowSize_.height, 1024.f};
}

Vec2 Engine::viewToGL(Vec2 v) const {
    const float k = visibleSize_.height / windowSize_.height;
    return {v.x * k, (windowSize_.height - v.y) * k};
}

void Engine::bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

void Engine::emptyGraveyard() {
    if (graveyard_.empty()) return;
    // Destroying a node may bury more (its own removed children): loop until quiet.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
    textures_->purgeUnused();
}

void Engine::enterBackground() {
    if (onBackground) onBackground();
    else stopAnimation();
}

void Engine::enterForeground() {
    if (onForeground) onForeground();
    else startAnimation();
}

void Engine::frame(float dt) {
    ++frames_;
    scheduler_->beginFrame();
    actions_->beginFrame();
    input_->dispatchQueued();
    if (!director_->isPaused()) {
        scheduler_->updateTimers(dt);
        actions_->update(dt);
        scheduler_->updatePerFrame(dt);
    }
    director_->update(dt);
    audio_->update();
    draw();
    emptyGraveyard();
}

void Engine::draw() {
    int w = int(windowSize_.width), h = int(windowSize_.height);
    textures_->uploadReady();
    renderer_->begin(visibleSize_, w, h);
    director_->draw(*renderer_);
    renderer_->end();
}

int Engine::runLoop() {
    if (!window_) {
        ENG_LOGE("engine", "no window to run in");
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    while (!quit_) {
        if (!window_->pollEvents(*this)) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a breakpoint) must not jump the game ahead.
        const float dt = std::min(float((now - last) / freq), 0.1f);
        last = now;
        if (!animating_) {
            SDL_Delay(50);
            continue;
        }
        frame(dt);
        window_->swap();
        const double spent = (SDL_GetPerformanceCounter() - now) / freq;
        if (spent < frameInterval_) SDL_Delay(Uint32((frameInterval_ - spent) * 1000));
    }
    return 0;
}

} // namespace eng
