// Runs one scene at a time and replaces it through a fade to black and back.
// The new scene is made by the caller at once and starts its timers and actions immediately; the
// old one keeps running, drawn under the darkening half, and is released when that half ends.
// While a fade runs the input is ignored and a second replace is refused.
#pragma once

#include "scene/scene.h"

#include <memory>

namespace eng {

class Renderer;

class Director {
public:
    ~Director();
    void runWithScene(std::unique_ptr<Scene> scene);
    // Returns false (and drops the scene) when a fade is already running.
    bool replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    bool isTransitioning() const { return fadeTotal_ > 0; }
    // The scene that owns the game now (during a fade: the incoming one).
    Scene* runningScene() const { return running_.get(); }
    Scene* outgoingScene() const { return outgoing_.get(); }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void update(float dt);
    void draw(Renderer& renderer);
    // Black over the picture, 0..255, while a fade runs.
    int fadeShade() const;
    void end(); // releases every scene (shutdown)

private:
    void finishOutgoing();
    std::unique_ptr<Scene> running_, outgoing_;
    float fadeTotal_ = 0, fadeElapsed_ = 0;
    bool paused_ = false;
};

} // namespace eng
