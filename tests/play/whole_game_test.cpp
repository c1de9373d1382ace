// The whole game as a new player meets it, on a fresh store: from the launch through every level
// that exists, in order; then a relaunch finds the unlocks kept.
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/makeup/makeup_scene.h"
#include "scene/director.h"
#include "shell/game_application.h"
#include "shell/progress.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeGame, ANewPlayerFinishesEveryLevelThatExistsAndTheUnlocksSurviveARelaunch) {
    RecordingActivity java;
    const auto data = std::filesystem::temp_directory_path() / ("marigold-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        game::resetToLaunchValues();
        game::registerScenes();
        stage::Stage st({.dataDir = data});
        Player player{st};
        game::GameApplication app(st.engine());
        app.applicationDidFinishLaunching();
        st.seconds(3.0f);
        player.tapPicture("mainscreen_play_btn.png");
        st.seconds(2.5f);
        player.tapPicture("Select_Character_2.png"); // next once: bride 2 comes to the front
        st.seconds(1.0f);
        player.tapPicture("next.png");
        st.seconds(1.0f);
        player.tapPicture("Select_Character_2.png");
        EXPECT_EQ(game::SELECTED_CHAR, 2);
        st.seconds(1.0f);
        ASSERT_EQ(st.sceneType(), "Level_Screen");

        player.tapPicture("LS_lvl_1.png");
        st.seconds(1.5f);
        ASSERT_EQ(st.sceneType(), "Card_Make");
        player.pickCard(3, 1);
        player.pickCard(4, 2);
        player.pickCard(5, 4);
        player.tapPicture("next.png");
        st.seconds(1.0f);
        player.foldAndPost();
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 1);
        player.tapPicture("next.png");
        st.seconds(1.5f);

        for (const char* ring : {"RS2", "RS1"}) {
            ASSERT_EQ(st.sceneType(), ring == std::string("RS2") ? "Ring_Make" : "Ring_Make_2");
            player.pickRing(ring, 2, 2);
            player.pickRing(ring, 3, 4);
            player.tapPicture("next.png");
            st.seconds(1.5f);
        }
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 1);
        ASSERT_EQ(st.sceneType(), "SpaScene");
        player.spaFacial();
        st.seconds(2.1f);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 4), 1);
        st.tap(player.at(384, 410));
        st.settle();
        if (game::sceneExists(game::SceneId::HandScene)) {
            EXPECT_EQ(st.sceneType(), "HandScene");
        } else {
            EXPECT_EQ(st.sceneType(), "SpaScene"); // the hand mehndi is not in the game yet
        }

        // The makeup studio, through the map's sixth card: levels 3 to 5 that are not in the game yet
        // are taken as played (their unlocks given), as their own finish would.
        if (st.sceneType() != "MakeUpScene") {
            for (int m = 3; m <= 6; ++m) game::UnlockNextLevel(m);
            st.back();
            st.seconds(1.0f);
            ASSERT_EQ(st.sceneType(), "Level_Screen");
            for (int page = 1; page < 6; ++page) {
                player.tapPicture("next.png");
                st.seconds(1.2f);
            }
            player.tapPicture("LS_lvl_6.png");
            st.seconds(1.5f);
        }
        ASSERT_EQ(st.sceneType(), "MakeUpScene");
        auto* studio = dynamic_cast<game::ScreenScene<game::MakeUpScene>*>(st.scene())->layer;
        using Cat = game::makeup::Cat;
        for (Cat k : {Cat::hair, Cat::eyeShadow, Cat::blush, Cat::lips, Cat::earrings, Cat::necklace, Cat::bindi,
                      Cat::noseRing, Cat::foreheadJewel})
            player.makeUp(*studio, k, 2);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 7), 1);
        EXPECT_EQ(game::BRIDGE_LIPS, 2);
        st.tap(studio->done());
        st.seconds(1.0f);
        EXPECT_EQ(st.sceneType(), game::sceneExists(game::SceneId::DressUpScene) ? "DressUpScene" : "MakeUpScene");
    }
    {
        game::resetToLaunchValues();
        stage::Stage st({.dataDir = data});
        game::GameApplication app(st.engine());
        app.applicationDidFinishLaunching();
        EXPECT_EQ(st.engine().store().flushCount(), 0);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 4), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 7), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 2), 0);
        EXPECT_EQ(game::SELECTED_CHAR, 1);
    }
    std::filesystem::remove_all(data);
}

} // namespace
