// Scenes by class name, so the screenshot driver, the monkey test and the game's own scene table can
// start any of them. Each screen registers a factory once at start-up.
#pragma once

#include "scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

void registerScene(const std::string& name, SceneFactory factory);
std::unique_ptr<Scene> makeScene(const std::string& name); // null if unknown
std::vector<std::string> registeredScenes();

} // namespace eng
