/*
 * Keeps a map from name to factory, where registering a name again replaces the earlier factory.
 */
#include "scene/registry.h"

#include <map>

namespace eng {

// Built on first use, so a registration made during static initialisation finds a ready map.
static std::map<std::string, SceneFactory>& table() {
    static std::map<std::string, SceneFactory> t;
    return t;
}

void registerScene(const std::string& name, SceneFactory factory) { table()[name] = std::move(factory); }

std::unique_ptr<Scene> makeScene(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

std::vector<std::string> registeredScenes() {
    std::vector<std::string> out;
    for (auto& [n, f] : table()) out.push_back(n);
    return out;
}

} // namespace eng
