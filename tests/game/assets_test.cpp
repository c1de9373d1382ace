// Every picture, sound and effect that a built screen asks for is in the asset folder: each
// registered screen is played for a while with taps all over it, and nothing may come up missing.
#include "stage.h"

#include "game.h"
#include "scene/registry.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Assets, EveryNameAScreenAsksForIsBuilt) {
    game::registerScenes();
    for (int id = 0; id <= static_cast<int>(game::SceneId::Ring_Wear); ++id) {
        const auto scene = static_cast<game::SceneId>(id);
        if (!game::sceneExists(scene)) continue;
        game::resetToLaunchValues();
        stage::Stage st;
        st.run(game::makeScene(scene));
        // Long enough for every timer of a screen's opening; taps on a grid reach its buttons.
        for (int i = 0; i < 12; ++i) {
            st.tap({64.0f * (i % 12) + 32, 1000.0f - 85.0f * i});
            st.seconds(0.5f);
        }
        // A missing or broken picture or effect file is logged as an error.
        for (const auto& line : st.logLines())
            EXPECT_NE(line.rfind("E ", 0), 0u) << game::sceneName(scene) << ": " << line;
        for (const auto& file : st.played())
            EXPECT_TRUE(std::filesystem::exists(st.engine().assetDir() / file)) << game::sceneName(scene) << ": " << file;
    }
}

} // namespace
