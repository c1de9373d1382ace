/*
 * Maps scene ids to registry names and makes every change of screen pass the same checks.
 * changeScene first refuses during a fade, then refuses an unregistered name, and only then builds
 * the new scene.
 */
#include "shell/scene_table.h"

#include "core/engine.h"
#include "core/log.h"
#include "scene/director.h"
#include "scene/registry.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array kNames = {"TitleScreen", "Select_Charactor", "Level_Screen", "Card_Make",
                               "Ring_Make",   "Ring_Make_2",      "SpaScene",     "HandScene",
                               "LagScene",    "MakeUpScene",      "DressUpScene", "Boy_DressUp",
                               "Ring_Wear"};
// Ring_Wear is 12, so 13 names are required. This checks the count only: the names must also
// follow the enum's order, because sceneName indexes by the id's value.
static_assert(kNames.size() == static_cast<size_t>(SceneId::Ring_Wear) + 1);
} // namespace

const char* sceneName(SceneId id) { return kNames[static_cast<size_t>(id)]; }

bool sceneExists(SceneId id) {
    const auto names = eng::registeredScenes();
    return std::find(names.begin(), names.end(), sceneName(id)) != names.end();
}

std::unique_ptr<eng::Scene> makeScene(SceneId id) { return eng::makeScene(sceneName(id)); }

bool changeScene(SceneId id, float fadeSeconds) {
    eng::Director& d = eng::Engine::get().director();
    if (d.isTransitioning()) return false;
    if (!sceneExists(id)) {
        ENG_LOGW("scenes", "%s is not built yet", sceneName(id));
        return false;
    }
    return d.replaceScene(makeScene(id), fadeSeconds);
}

} // namespace game
