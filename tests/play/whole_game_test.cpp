// The whole game as a new player meets it, on a fresh store: from the launch through every level,
// in order, to the couple's photo; then a relaunch finds the unlocks kept.
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/makeup/makeup_scene.h"
#include "levels/ringwear/ringwear_scene.h"
#include "scene/director.h"
#include "shell/game_application.h"
#include "shell/progress.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

namespace {

// The game launched on a data folder, as a player starts it.
struct Launch {
    explicit Launch(const std::filesystem::path& data) : st(fresh(data)), app(st.engine()) {
        app.applicationDidFinishLaunching();
    }
    static stage::Options fresh(const std::filesystem::path& data) {
        game::resetToLaunchValues();
        game::registerScenes();
        return {.dataDir = data};
    }
    stage::Stage st;
    Player player{st};
    game::GameApplication app;
};

// From the title through the bride carousel to the level map, with the second bride chosen.
void toTheMapWithBride2(stage::Stage& st, Player& player) {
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
}

// Levels 4 and 5 through their next buttons, ending in the makeup level (or on the leg while the
// makeup level is not in the game yet).
void playBothMehndiLevels(stage::Stage& st, Player& player) {
    ASSERT_EQ(st.sceneType(), "HandScene");
    player.playMehndi();
    EXPECT_EQ(player.mehndi()->layerOf(game::mehndi::Family::Mehndi)->opacity(), 255); // drawn in full
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(game::SELECTED_CHAR, 5), 1);
    st.tap({700, 850});
    st.seconds(1.0f);
    ASSERT_EQ(st.sceneType(), "LagScene");
    player.playMehndi();
    EXPECT_EQ(player.mehndi()->layerOf(game::mehndi::Family::Mehndi)->opacity(), 255);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(game::SELECTED_CHAR, 6), 1);
    st.tap({700, 850});
    st.seconds(1.0f);
    EXPECT_EQ(st.sceneType(), game::sceneExists(game::SceneId::MakeUpScene) ? "MakeUpScene" : "LagScene");
}

TEST(WholeGame, ANewPlayerPlaysFromTheLaunchToTheCouplesPhotoAndTheUnlocksSurviveARelaunch) {
    RecordingActivity java;
    const auto data = std::filesystem::temp_directory_path() / ("marigold-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        Launch game(data);
        auto& st = game.st;
        auto& player = game.player;
        toTheMapWithBride2(st, player);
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
        playBothMehndiLevels(st, player); // the spa's next button leads to the hand

        ASSERT_EQ(st.sceneType(), "MakeUpScene"); // the leg's next button leads to the makeup studio
        auto* studio = dynamic_cast<game::ScreenScene<game::MakeUpScene>*>(st.scene())->layer;
        using Cat = game::makeup::Cat;
        for (Cat k : {Cat::hair, Cat::eyeShadow, Cat::blush, Cat::lips, Cat::earrings, Cat::necklace, Cat::bindi,
                      Cat::noseRing, Cat::foreheadJewel})
            player.makeUp(*studio, k, 2);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 7), 1);
        EXPECT_EQ(game::BRIDGE_LIPS, 2);
        st.tap(studio->done());
        st.seconds(1.0f);
        ASSERT_EQ(st.sceneType(), "DressUpScene");
        EXPECT_EQ(game::BRIDGE_HAIR, 2); // the bride comes in with the makeup's picks

        player.dressBride();
        EXPECT_EQ(game::BRIDGE_HAIR, 2);
        EXPECT_EQ(game::BRIDGE_BANGLE, 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 8), 1);
        player.tapPicture("BG_BTN.png");
        player.tapPicture("next.png");
        st.seconds(1.0f);
        ASSERT_EQ(st.sceneType(), "Boy_DressUp");

        player.dressGroom();
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 9), 1);
        player.tapPicture("next.png");
        st.seconds(1.0f);
        ASSERT_EQ(st.sceneType(), "Ring_Wear");
        auto* rings = dynamic_cast<game::ScreenScene<game::Ring_Wear>*>(st.scene())->layer;
        player.exchangeRings();
        // The couple in the looks of the last three levels, and their photo.
        EXPECT_EQ(rings->bride().layer(game::BrideLayer::Hair)->file(), "dressup_hair_2.png");
        EXPECT_EQ(rings->bride().layer(game::BrideLayer::Bangles)->file(), "dressup_bottom_1.png");
        EXPECT_TRUE(rings->bride().layer(game::BrideLayer::Bangles)->isVisible());
        EXPECT_EQ(rings->groom().layer(game::GroomLayer::Dress)->file(), "boy_dress_2.png");
        EXPECT_EQ(rings->groom().layer(game::GroomLayer::Shoes)->file(), "boy_shoes_5.png");
        EXPECT_TRUE(rings->groom().layer(game::GroomLayer::Safa)->isVisible());
        EXPECT_NEAR(rings->coupleGroom()->position().x, 150, 0.5f);
        // The photo itself needs a GL context; what it holds is the ring exchange's own photo test.
        st.clearSounds();
        player.tapPicture("camera.png");
        const auto heard = st.played();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "Camera.mp3"), heard.end());
    }
    {
        Launch again(data);
        auto& st = again.st;
        EXPECT_EQ(st.engine().store().flushCount(), 0);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 4), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 5), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 6), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 7), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 8), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 9), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 2), 0);
        EXPECT_EQ(game::SELECTED_CHAR, 1);
    }
    std::filesystem::remove_all(data);
}

TEST(WholeGame, ABrideWhoseSpaIsDoneOpensTheHandFromItsMapCardAndFinishesBothMehndiLevels) {
    RecordingActivity java;
    const auto data = std::filesystem::temp_directory_path() / ("marigold-mehndi-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        Launch game(data);
        auto& st = game.st;
        auto& player = game.player;
        game::SELECTED_CHAR = 2;
        game::UnlockNextLevel(4); // as the spa's completion writes it
        toTheMapWithBride2(st, player);
        ASSERT_EQ(st.sceneType(), "Level_Screen");
        for (int page = 1; page < 4; ++page) {
            player.tapPicture("next.png");
            st.seconds(1.2f);
        }
        player.tapPicture("LS_lvl_5.png"); // still locked: nothing happens
        st.seconds(0.5f);
        EXPECT_EQ(st.sceneType(), "Level_Screen");
        player.tapPicture("LS_lvl_4.png");
        st.seconds(1.5f);
        playBothMehndiLevels(st, player);
    }
    {
        Launch again(data); // the unlocks are read back
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 5), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 6), 1);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 5), 0);
    }
    std::filesystem::remove_all(data);
}

} // namespace
