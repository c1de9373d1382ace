// The first three screens as a player meets them: the title, the bride carousel and the level map,
// with their sounds, adverts, back-key routes and fades.
#include "recording_activity.h"
#include "stage.h"

#include "game.h"
#include "scene/director.h"
#include "screens/level_screen.h"
#include "screens/select_charactor.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so the recorded Java calls start empty and the stage is
// new. The game's values are globals that outlive a fixture, which is why SetUp resets them.
struct Screens : ::testing::Test {
    RecordingActivity java;
    stage::Stage st;
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
    }
    void open(game::SceneId id) {
        st.run(game::makeScene(id));
        st.frames(1);
    }
    // The cast gives nullptr when the current scene holds another layer type. The layer hangs on
    // its scene, so fetch it again after a scene change.
    template <class L> L* layer() const {
        auto* s = dynamic_cast<game::ScreenScene<L>*>(st.scene());
        return s ? s->layer : nullptr;
    }
    // Searches everything played since the last clearSounds, so an earlier sound still counts;
    // tests clear the list first where a repeat or a silence matters.
    bool heard(const std::string& file) {
        auto p = st.played();
        return std::find(p.begin(), p.end(), file) != p.end();
    }
    // Looks only at the direct children of the scene's first child and returns the first sprite
    // with that picture, or nullptr; a picture nested deeper is not found.
    eng::Node* byFile(const std::string& file) const {
        for (auto* n : st.scene()->children().front()->children())
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->file() == file) return s;
        return nullptr;
    }
};

TEST_F(Screens, TitlePlayMoreBackAndVoice) {
    open(game::SceneId::TitleScreen);
    st.seconds(2.0f);
    EXPECT_TRUE(heard("Title_Sound.mp3"));
    st.clearSounds();
    // The voice repeats: exactly one more is heard in these 20 s, and comparing the whole list
    // also rules out any other sound.
    st.seconds(20.0f);
    EXPECT_EQ(st.played(), std::vector<std::string>{"Title_Sound.mp3"});

    st.back();
    EXPECT_EQ(java.calls, std::vector<std::string>{"BackButtonClicked"});
    EXPECT_EQ(st.sceneType(), "TitleScreen");

    st.tap(byFile("more.png"));
    EXPECT_EQ(java.count("OpenMoreGame"), 1);
    EXPECT_TRUE(heard("start.mp3"));

    st.tap(byFile("mainscreen_play_btn.png"));
    EXPECT_TRUE(heard("add.mp3"));
    EXPECT_EQ(st.sceneType(), "Select_Charactor");
    // At 60 frames a second the 0.5 s fade lasts 30 frames: 2 from the tap and 27 here make 29,
    // still fading, and the next one ends it.
    st.frames(27); // the tap itself took two frames
    EXPECT_TRUE(st.engine().director().isTransitioning());
    st.frames(1);
    EXPECT_FALSE(st.engine().director().isTransitioning()); // a 0.5 s fade
}

TEST_F(Screens, CarouselTurnsAndTheFrontBrideIsChosen) {
    open(game::SceneId::Select_Charactor);
    auto* sc = layer<game::Select_Charactor>();
    ASSERT_NE(sc, nullptr);
    st.seconds(2.2f);
    EXPECT_TRUE(heard("It's time to selection.mp3"));
    auto* next = byFile("next.png");
    // After 1, 2, 3 and 4 steps: who is in front and where each bride stands.
    const std::array<int, 4> frontAfter{2, 3, 1, 2};
    // Bride 1 starts in front, so the steps bring 2, 3, 1 and 2, the third showing the wrap.
    // Brides count from 1 but front() from 0, hence f - 1.
    for (int step = 0; step < 4; ++step) {
        st.tap(next);
        st.seconds(1.0f);
        const int f = frontAfter[step];
        EXPECT_EQ(sc->front()[f - 1], 1) << "step " << step + 1;
        EXPECT_NEAR(sc->bride(f)->position().x, 384, 0.01f);
        EXPECT_NEAR(sc->bride(f)->scaleX(), 1.0f, 1e-4);
        EXPECT_EQ(sc->bride(f)->z(), 3);
    }
    // A tap within the 1.0 s of a step does nothing; a side bride does nothing.
    st.tap(next);
    // Bride 3 is on her way to the front here, since bride 2 led after four steps, yet she cannot
    // be chosen until the turn ends.
    st.tap(sc->bride(3));
    EXPECT_EQ(st.sceneType(), "Select_Charactor");
    st.seconds(1.0f);
    EXPECT_EQ(sc->front()[2], 1);
    st.tap(sc->bride(1)); // on a side
    EXPECT_EQ(st.sceneType(), "Select_Charactor");

    st.tap(sc->bride(3));
    EXPECT_EQ(game::SELECTED_CHAR, 3);
    EXPECT_TRUE(heard("ItemSelection.mp3"));
    EXPECT_EQ(st.sceneType(), "Level_Screen");
    EXPECT_EQ(java.count("showInterstitial"), 1);
}

TEST_F(Screens, MapPagesWithLocksAndOpensOnlyUnlockedLevels) {
    game::SELECTED_CHAR = 2;
    game::CHAR_UNLOCK_LVL(2, 3) = 1;
    game::CHAR_UNLOCK_LVL(1, 2) = 1; // another bride's unlock opens nothing here
    open(game::SceneId::Level_Screen);
    auto* map = layer<game::Level_Screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->lock(2)->isVisible());
    EXPECT_FALSE(map->lock(3)->isVisible());
    st.seconds(1.0f);
    EXPECT_TRUE(heard("Sound_Level_1.mp3"));
    auto* next = byFile("next.png");
    auto* back = byFile("back.png");
    // Pages count from 0 and cards from 1: after the first tap the page is 1, card 2 stands at 384
    // with its lock at 600, and card 1 has gone one width of 768 left, to -384. Lock 3 moves with
    // its card although it is hidden.
    for (int p = 1; p <= 8; ++p) {
        st.tap(next);
        st.seconds(1.0f);
        EXPECT_EQ(map->currentPage(), p);
        EXPECT_NEAR(map->card(p + 1)->position().x, 384, 0.01f);
        EXPECT_NEAR(map->lock(p + 1)->position().x, 600, 0.01f);
        EXPECT_NEAR(map->card(p)->position().x, -384, 0.01f);
    }
    EXPECT_EQ(next->opacity(), 100);
    st.clearSounds();
    st.tap(next); // the last page: sound and pulse only
    EXPECT_EQ(st.played(), std::vector<std::string>{"next.mp3"});
    EXPECT_EQ(map->currentPage(), 8);
    for (int p = 7; p >= 1; --p) {
        st.tap(back);
        st.seconds(1.0f);
    }
    EXPECT_EQ(map->currentPage(), 1);
    st.clearSounds();
    st.tap(map->card(2)); // locked for bride 2: nothing at all
    EXPECT_TRUE(st.played().empty());
    EXPECT_EQ(st.sceneType(), "Level_Screen");
    st.tap(back);
    st.seconds(1.0f);
    EXPECT_EQ(back->opacity(), 100);
    EXPECT_NEAR(map->card(1)->position().x, 384, 0.01f);
    // Cards to the right all wait at 1152, one width past the centre, and not at growing multiples
    // of it.
    for (int m = 2; m <= 9; ++m) EXPECT_NEAR(map->card(m)->position().x, 1152, 0.01f) << m;

    // Card 1 opens the invitation card through a 1.0 s fade, with the bell.
    st.clearSounds();
    st.tap(map->card(1));
    EXPECT_TRUE(heard("Bell.mp3"));
    EXPECT_EQ(st.sceneType(), "Card_Make");
    // The same sum as for the title's fade: 2 frames of the tap and 57 here make 59 of the 60 in
    // 1.0 s.
    st.frames(57);
    EXPECT_TRUE(st.engine().director().isTransitioning());
    st.frames(1);
    EXPECT_FALSE(st.engine().director().isTransitioning());
}

TEST_F(Screens, MapOpensOnlyBuiltLevelsAndEveryEntryShowsAnAdvert) {
    game::SELECTED_CHAR = 1;
    game::CHAR_UNLOCK_LVL(1, 4) = 1;
    for (int entry = 1; entry <= 3; ++entry) {
        open(game::SceneId::Level_Screen);
        EXPECT_EQ(java.count("showInterstitial"), entry);
    }
    auto* map = layer<game::Level_Screen>();
    auto* next = byFile("next.png");
    for (int p = 1; p <= 3; ++p) {
        st.tap(next);
        st.seconds(1.0f);
    }
    st.tap(map->card(4));
    if (game::sceneExists(game::SceneId::HandScene)) {
        EXPECT_EQ(st.sceneType(), "HandScene");
    } else { // unlocked, but its level is not in the game yet: it only logs
        EXPECT_EQ(st.sceneType(), "Level_Screen");
        EXPECT_TRUE(st.logged("not in the game yet"));
    }
}

TEST_F(Screens, BackKeyRoutes) {
    open(game::SceneId::Level_Screen);
    st.back();
    EXPECT_EQ(st.sceneType(), "Select_Charactor");
    st.settle();
    st.back();
    EXPECT_EQ(st.sceneType(), "TitleScreen");
    st.settle();
    st.back();
    EXPECT_EQ(st.sceneType(), "TitleScreen");
    EXPECT_EQ(java.count("BackButtonClicked"), 1);
    EXPECT_EQ(java.count("showInterstitial"), 1); // only the map's own
}

TEST_F(Screens, ADoubleTapDuringAFadeGivesOneSceneAndOneAdvert) {
    open(game::SceneId::Select_Charactor);
    st.seconds(2.2f);
    auto* sc = layer<game::Select_Charactor>();
    auto* front = sc->bride(1);
    st.tap(front);
    eng::Scene* map = st.scene();
    st.tap(front); // during the fade
    st.settle();
    // The scene's name would be the same for a second map, so the pointer is compared: the second
    // tap must not have built another one.
    EXPECT_EQ(st.scene(), map);
    EXPECT_EQ(java.count("showInterstitial"), 1);
}

} // namespace
