// The engine: one per process, the services every node and scene reach, and the frame loop.
// Made by the host (a real window, or headless) or by a test stage; destroyed last.
#pragma once

#include "core/geometry.h"
#include "core/view_fit.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>

namespace eng {

class Scheduler;
class ActionManager;
class Dispatcher;
class Director;
class TextureCache;
class ShaderCache;
class Renderer;
class Window;
class Audio;
class Store;
class Node;
class Texture;

struct EngineOptions {
    // Window size in pixels, and how the design space is fitted to it.
    int windowWidth = 576, windowHeight = 1024;
    ViewFit fit = ViewFit::FixedHeight;
    std::string title = "My Game";
    // Pictures of the asset folder for the window: its icon, and the tile that fills the margins
    // around a letterboxed view (empty: none, black margins).
    std::string iconPicture, marginPicture;
    // No window or GL at all: drawing is counted, never rasterised (logic tests).
    bool nullRenderer = false;
    // Use SDL's offscreen driver even when a display exists (screenshots, render tests).
    bool offscreen = false;
    bool resizable = true;
    // Audio backend: "sdl" (falls back to the dummy driver) or "record" (tests).
    std::string audio = "sdl";
    std::filesystem::path assetDir; // empty: MARIGOLD_ASSETS, else the build's assets folder
    std::filesystem::path dataDir;  // empty: MARIGOLD_DATA_DIR, else XDG data home
    int loaderThreads = 3;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    static Engine& get();
    static bool exists();

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    Dispatcher& input() { return *input_; }
    Director& director() { return *director_; }
    TextureCache& textures() { return *textures_; }
    ShaderCache& shaders() { return *shaders_; }
    Renderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }
    Store& store() { return *store_; }
    // Null when no window could be made; windowError() then says why.
    Window* window() { return window_.get(); }
    const std::string& windowError() const { return windowError_; }

    const std::filesystem::path& assetDir() const { return assetDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The visible design space: 1024 units tall, as wide as the fit allows (see view_fit.h).
    Size visibleSize() const { return layout_.visible; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    Size windowSize() const { return windowSize_; }
    Size designSize() const { return {768, 1024}; }
    // Where the view is drawn in the window's pixels (the whole window unless letterboxed). A
    // picture of the view (the photo) takes this size, not the window's, or it comes out stretched.
    PixelRect viewRect() const { return layout_.view; }
    // Re-fits the view to a window of this many pixels, at once.
    void setWindowSize(int w, int h);
    // Pixels of the window (y down) to design space (y up), through the fit.
    Vec2 viewToGL(Vec2 view) const;

    // One frame: input already queued, timers, actions, per-frame callbacks, transition, draw.
    void frame(float dt);
    void draw();
    // The host's loop: polls the window until it closes. Returns the exit code.
    // Without a window there is nothing to run: it returns 1 at once.
    int runLoop();
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Background and foreground: the loop stops stepping and drawing while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    uint64_t frameCount() const { return frames_; }
    // The application's background and foreground notifications (the host calls these; the game
    // sets what they do, by default stopping and starting the loop).
    std::function<void()> onBackground, onForeground;
    void enterBackground();
    void enterForeground();

    // Nodes removed during a frame wait here until it ends.
    void bury(std::unique_ptr<Node> node);
    void emptyGraveyard();

private:
    void drawMargins();
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Dispatcher> input_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<ShaderCache> shaders_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Director> director_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::filesystem::path assetDir_, dataDir_;
    ViewFit fit_ = ViewFit::FixedHeight;
    ViewLayout layout_ = fitView(ViewFit::FixedHeight, 768, 1024);
    Size windowSize_{768, 1024};
    std::shared_ptr<Texture> margin_;
    std::string windowError_;
    float frameInterval_ = 1.0f / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool quit_ = false;
    uint64_t frames_ = 0;
};

} // namespace eng
