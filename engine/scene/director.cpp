/*
 * Owns the running scene and, during the first half of a fade, the outgoing one. replaceScene()
 * enters the new scene and starts the fade, update() advances it and lets the old scene go at the
 * midpoint, and draw() lays the matching black over whichever scene is shown. A fadeTotal_ above
 * zero is what marks a fade as running.
 */
#include "scene/director.h"

#include "core/engine.h"
#include "core/log.h"
#include "render/renderer.h"
#include "render/texture_cache.h"

#include <algorithm>

namespace eng {

Director::~Director() { end(); }

void Director::end() {
    // Both scenes get onExit() before either is destroyed.
    if (outgoing_) outgoing_->onExit();
    if (running_) running_->onExit();
    outgoing_.reset();
    running_.reset();
    fadeTotal_ = 0;
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        ENG_LOGE("director", "no scene to run");
        return;
    }
    if (running_) {
        ENG_LOGW("director", "runWithScene with a scene already running: replacing it at once");
        running_->onExit();
        Engine::get().bury(std::move(running_));
    }
    running_ = std::move(scene);
    ENG_LOGI("director", "running %s", running_->typeName());
    running_->onEnter();
}

bool Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return false;
    if (isTransitioning()) {
        ENG_LOGI("director", "scene change ignored: a fade is already running");
        // The refused scene never entered, so it is handed over without an onExit().
        Engine::get().bury(std::move(scene));
        return false;
    }
    if (!running_) {
        runWithScene(std::move(scene));
        return true;
    }
    outgoing_ = std::move(running_);
    running_ = std::move(scene);
    ENG_LOGI("director", "%s -> %s, %.1f s fade", outgoing_->typeName(), running_->typeName(), fadeSeconds);
    running_->onEnter();
    // The minimum keeps fadeTotal_ above zero even for a fade of 0 seconds, so update() still
    // releases the old scene and fadeShade() has no zero half to divide by.
    fadeTotal_ = std::max(fadeSeconds, 1e-3f);
    fadeElapsed_ = 0;
    return true;
}

void Director::finishOutgoing() {
    if (!outgoing_) return;
    outgoing_->onExit();
    Engine::get().bury(std::move(outgoing_));
}

void Director::update(float dt) {
    if (!isTransitioning()) return;
    fadeElapsed_ += dt;
    // The small tolerance stops rounding in the summed steps from delaying the switch by a frame.
    if (outgoing_ && fadeElapsed_ + 1e-6f >= fadeTotal_ / 2) finishOutgoing();
    if (fadeElapsed_ + 1e-6f >= fadeTotal_) fadeTotal_ = fadeElapsed_ = 0;
}

int Director::fadeShade() const {
    if (!isTransitioning()) return 0;
    const float half = fadeTotal_ / 2;
    // Rises to 1 at the midpoint, then falls: in a 1 s fade, both 0.25 s and 0.75 s give k = 0.5
    // and shade 128.
    const float k = fadeElapsed_ < half ? fadeElapsed_ / half : 1.f - (fadeElapsed_ - half) / half;
    return std::clamp(static_cast<int>(k * 255.f + 0.5f), 0, 255);
}

void Director::draw(Renderer& renderer) {
    Scene* shown = outgoing_ ? outgoing_.get() : running_.get();
    if (shown) shown->visit(renderer, Affine{});
    if (const int shade = fadeShade(); shade > 0) {
        const Size vis = Engine::get().visibleSize();
        renderer.fillRect({0, 0, vis.width, vis.height}, {0, 0, 0, static_cast<unsigned char>(shade)});
    }
}

} // namespace eng
