/*
 * Sizes both kinds of root to the engine's visible area, or to 768 by 1024 when no engine exists.
 */
#include "scene/scene.h"

#include "core/engine.h"

namespace eng {

Layer::Layer() {
    setPositionIsCorner(true);
    setContentSize(Engine::exists() ? Engine::get().visibleSize() : Size{768, 1024});
}

Scene::Scene() {
    setPositionIsCorner(true);
    setContentSize(Engine::exists() ? Engine::get().visibleSize() : Size{768, 1024});
}

} // namespace eng
