#include "core/engine.h"

#include "action/action.h"
#include "audio/audio.h"
#include "core/log.h"
#include "core/scheduler.h"
#include "core/store.h"
#include "input/dispatcher.h"
#include "render/renderer.h"
#include "render/shader.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "render/window.h"
#include "scene/director.h"

#include <SDL.h>

#include <cstdlib>

#ifndef MARIGOLD_DEFAULT_ASSETS
#define MARIGOLD_DEFAULT_ASSETS "assets"
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {
Engine* g_engine = nullptr;

fs::path resolveAssets(const fs::path& asked) {
    if (!asked.empty()) return asked;
    if (const char* a = std::getenv("MARIGOLD_ASSETS"); a && *a) return a;
    return MARIGOLD_DEFAULT_ASSETS;
}

// The game still starts without its asset folder (on placeholders), but says once which folder it
// tried and how to make it.
void checkAssetFolder(const fs::path& dir) {
    std::error_code ec;
    const char* what = !fs::is_directory(dir, ec)                       ? "no asset folder at"
                       : !fs::is_regular_file(dir / "manifest.txt", ec) ? "no manifest.txt in the asset folder"
                                                                        : nullptr;
    if (what)
        ENG_LOGE("engine", "%s %s: pictures and sounds are missing; make it with "
                 "`python3 tools/assets/build.py --out %s` in the source folder, or name another in MARIGOLD_ASSETS",
                 what, dir.c_str(), dir.c_str());
}

// The writable folder, made if needed. When it cannot be made the game plays on, keeping progress
// in memory, and says so once.
std::unique_ptr<Store> openStore(const fs::path& dir) {
    std::error_code ec, probe;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, probe)) return std::make_unique<Store>(dir / "store.txt");
    const std::string why = fs::exists(dir, probe) ? "it is a file" : ec ? ec.message() : "unknown reason";
    ENG_LOGE("engine", "cannot make the writable folder %s (%s): playing on without saving; progress lasts "
             "until the game closes", dir.c_str(), why.c_str());
    return std::make_unique<Store>();
}
} // namespace

Engine& Engine::get() { return *g_engine; }
bool Engine::exists() { return g_engine != nullptr; }

Engine::Engine(const EngineOptions& o) {
    g_engine = this;
    assetDir_ = resolveAssets(o.assetDir);
    if (o.assetDir.empty()) checkAssetFolder(assetDir_);
    dataDir_ = o.dataDir.empty() ? writableFolder() : o.dataDir;
    fit_ = o.fit;
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    input_ = std::make_unique<Dispatcher>();
    bool gl = false;
    // A GL view is made only if none exists: one window per engine.
    if (!o.nullRenderer && !window_) {
        window_ = std::make_unique<Window>(o.title, o.windowWidth, o.windowHeight, o.offscreen, o.resizable);
        gl = window_->ok();
        if (!gl) {
            // A real window that failed is the host's to report (it cannot run); offscreen, drawing is off.
            if (o.offscreen) ENG_LOGE("engine", "drawing is off: %s", window_->error().c_str());
            windowError_ = window_->error();
            window_.reset();
        }
    }
    shaders_ = std::make_unique<ShaderCache>(gl);
    textures_ = std::make_unique<TextureCache>(assetDir_, o.loaderThreads, gl);
    renderer_ = std::make_unique<Renderer>(gl);
    audio_ = makeAudio(o.audio, assetDir_);
    store_ = openStore(dataDir_);
    director_ = std::make_unique<Director>();
    int w = o.windowWidth, h = o.windowHeight;
    if (window_) {
        window_->drawableSize(w, h);
        if (!o.iconPicture.empty()) window_->setIcon(assetDir_ / o.iconPicture);
        if (!o.marginPicture.empty()) margin_ = textures_->get(o.marginPicture);
    }
    setWindowSize(w, h);
}

Engine::~Engine() {
    director_->end();
    emptyGraveyard();
    director_.reset();
    margin_.reset();
    audio_.reset();
    renderer_.reset();
    textures_.reset();
    shaders_.reset();
    window_.reset();
    g_engine = nullptr;
}

void Engine::setWindowSize(int w, int h) {
    windowSize_ = {float(std::max(1, w)), float(std::max(1, h))};
    layout_ = fitView(fit_, w, h);
}

Vec2 Engine::viewToGL(Vec2 v) const { return layout_.toDesign(v, int(windowSize_.height)); }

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
    textures_->uploadReady();
    const PixelRect v = layout_.view;
    const bool margins = v != PixelRect{0, 0, int(windowSize_.width), int(windowSize_.height)};
    if (margins) drawMargins();
    renderer_->begin(layout_.visible, v.w, v.h, !margins, v.x, v.y);
    // The view's own black ground, as an unframed window has.
    if (margins) renderer_->fillRect({0, 0, layout_.visible.width, layout_.visible.height}, {0, 0, 0, 255});
    director_->draw(*renderer_);
    renderer_->end();
}

void Engine::drawMargins() {
    // One unit a pixel over the whole window; the tile is laid at its own size from the view's
    // corner outwards, so the pattern meets the view the same way on every side.
    const int w = int(windowSize_.width), h = int(windowSize_.height);
    renderer_->begin({float(w), float(h)}, w, h);
    if (margin_ && margin_->width() > 0 && margin_->height() > 0) {
        const int tw = margin_->width(), th = margin_->height();
        const PixelRect v = layout_.view;
        const int x0 = v.x - (v.x + tw - 1) / tw * tw, y0 = v.y - (v.y + th - 1) / th * th;
        for (int y = y0; y < h; y += th)
            for (int x = x0; x < w; x += tw) {
                Vertex q[4];
                Affine at;
                at.tx = float(x), at.ty = float(y);
                Renderer::makeQuad(q, at, float(tw), float(th), {}, false);
                renderer_->drawQuad(margin_.get(), q);
            }
    }
    renderer_->flush();
}

int Engine::runLoop() {
    if (!window_) {
        ENG_LOGE("engine", "no window to run in: %s", windowError_.c_str());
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
