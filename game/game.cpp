/*
 * Ties each screen's name to the function that creates it, and runs the application from launch to
 * the end of the engine's loop. start does not call registerScenes itself.
 */
#include "game.h"

#include "core/engine.h"
#include "scene/registry.h"
#include "levels/card/card_make.h"
#include "levels/dressup/dressup_scene.h"
#include "levels/groom/groom_scene.h"
#include "levels/makeup/makeup_scene.h"
#include "levels/mehndi/mehndi_scene.h"
#include "levels/ring/ring_make.h"
#include "levels/ringwear/ringwear_scene.h"
#include "levels/spa/spa_scene.h"
#include "screens/level_screen.h"
#include "screens/select_charactor.h"
#include "screens/title_screen.h"
#include "shell/game_application.h"

namespace game {

// Only function pointers are handed over, so no scene is built here. A new screen needs its own
// line before it can be found by name.
void registerScenes() {
    eng::registerScene(TitleScreen::kName, &TitleScreen::createScene);
    eng::registerScene(Select_Charactor::kName, &Select_Charactor::createScene);
    eng::registerScene(Level_Screen::kName, &Level_Screen::createScene);
    eng::registerScene(Card_Make::kName, &Card_Make::createScene);
    eng::registerScene(Ring_Make::kName, &Ring_Make::createScene);
    eng::registerScene(Ring_Make_2::kName, &Ring_Make_2::createScene);
    eng::registerScene(SpaScene::kName, &SpaScene::createScene);
    eng::registerScene(MakeUpScene::kName, &MakeUpScene::createScene);
    eng::registerScene(DressUpScene::kName, &DressUpScene::createScene);
    eng::registerScene(Boy_DressUp::kName, &Boy_DressUp::createScene);
    eng::registerScene(Ring_Wear::kName, &Ring_Wear::createScene);
    eng::registerScene(HandScene::kName, &HandScene::createScene);
    eng::registerScene(LagScene::kName, &LagScene::createScene);
}

// The application object sits on the stack so that it outlives the loop. A failed launch returns 1
// without entering the loop; otherwise the loop's own result is returned.
int start(eng::Engine& engine) {
    GameApplication app(engine);
    if (!app.applicationDidFinishLaunching()) return 1;
    return engine.runLoop();
}

} // namespace game
