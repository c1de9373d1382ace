// The game's screens by id. Screens never include each other: a change of screen names its target
// here, and the table builds it through the scene registry. A screen that is not built yet is
// logged and nothing happens.
#pragma once

#include <memory>

namespace eng {
class Scene;
}

namespace game {

enum class SceneId {
    TitleScreen,
    Select_Charactor,
    Level_Screen,
    Card_Make,
    Ring_Make,
    Ring_Make_2,
    SpaScene,
    HandScene,
    LagScene,
    MakeUpScene,
    DressUpScene,
    Boy_DressUp,
    Ring_Wear,
};

const char* sceneName(SceneId id);
bool sceneExists(SceneId id);
std::unique_ptr<eng::Scene> makeScene(SceneId id);
// Replaces the running screen through a fade. Refused (false) while a fade runs, before anything of
// the new screen is built, so a double tap builds one screen and shows one advert.
bool changeScene(SceneId id, float fadeSeconds);

} // namespace game
