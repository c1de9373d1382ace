// The level chrome, one table over the ten level scenes: the fold-out's layout and states, the
// sound switch, the routes out of a level, the opening voice and the input pause. A stand-in level
// carries the chrome until each real level comes.
#include "recording_activity.h"
#include "stage.h"

#include "chrome/level_scene.h"
#include "game.h"
#include "scene/director.h"
#include "scene/registry.h"
#include "shell/shared_state.h"
#include "ui/menu.h"

#include <gtest/gtest.h>

namespace {

using game::ChromeRow;

// A level with nothing of its own: it counts the touches that reach its handler.
class FakeLevel : public game::LevelScene {
public:
    // Static because scenes are built with no arguments: SetUp points this at the test's row
    // before the first FakeLevel exists, and the constructor dereferences it.
    static inline const ChromeRow* row = nullptr;
    static inline int touches = 0;
    FakeLevel() {
        attachChrome(row->scene);
        listenForTouches();
    }
    game::LevelChrome& chromeOf() { return *chrome; }
    void pause() { chrome->Touch_Pause(); }

private:
    void touchBegan(eng::Touch&) override {
        chrome->foldOnTouch();
        ++touches;
    }
};

struct FakeScene : eng::Scene {
    FakeLevel* layer;
    FakeScene() { layer = addChild(std::make_unique<FakeLevel>()); }
    // Reports the row's scene name, so a check of the current scene type reads the same as it
    // would for the level being stood in for.
    const char* typeName() const override { return game::sceneName(FakeLevel::row->scene); }
};

struct Chrome : ::testing::TestWithParam<ChromeRow> {
    RecordingActivity java;
    stage::Stage st;
    FakeLevel* level = nullptr;
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        FakeLevel::row = &GetParam();
        FakeLevel::touches = 0;
        eng::registerScene(game::sceneName(GetParam().scene), [] { return std::make_unique<FakeScene>(); });
        auto scene = std::make_unique<FakeScene>();
        // The layer is taken before the move, since the unique_ptr is empty afterwards. The scene
        // owns it, so this pointer is good only while that scene lives.
        level = scene->layer;
        st.run(std::move(scene));
    }
    eng::Vec2 world(const eng::Node* n) { return stage::Stage::centreOf(n); }
    bool heard(const std::string& f) {
        auto p = st.played();
        return std::find(p.begin(), p.end(), f) != p.end();
    }
};

TEST_P(Chrome, FoldOutOpensFoldsAndFoldsOnATouchOfTheScene) {
    const ChromeRow& row = GetParam();
    auto& c = level->chromeOf();
    const bool column = row.layout == game::FoldOutLayout::Column;
    // Steps are 120 down in a column and 110 to the right in a row. Home is one step from settings
    // and restart three: 812 - 120 = 692 and 812 - 360 = 452, or 74 + 110 = 184 and 74 + 330 =
    // 404.
    const eng::Vec2 settingsAt = column ? eng::Vec2{74, 812} : eng::Vec2{74, 62};
    st.seconds(0.5f);
    // Folded, the three buttons sit disabled on top of the settings button.
    for (auto* it : {c.HomeButton, c.MusicButton, c.RestartButton}) {
        EXPECT_FALSE(it->isEnabled());
        EXPECT_NEAR(world(it).x, settingsAt.x, 0.5f);
        EXPECT_NEAR(world(it).y, settingsAt.y, 0.5f);
    }
    st.tap(c.SettingsButton);
    EXPECT_TRUE(heard(row.settingsTapFile));
    EXPECT_EQ(FakeLevel::touches, 0); // the menu took it
    st.seconds(0.5f);
    const eng::Vec2 homeAt = column ? eng::Vec2{74, 692} : eng::Vec2{184, 62};
    const eng::Vec2 restartAt = column ? eng::Vec2{74, 452} : eng::Vec2{404, 62};
    EXPECT_NEAR(world(c.HomeButton).x, homeAt.x, 0.5f);
    EXPECT_NEAR(world(c.HomeButton).y, homeAt.y, 0.5f);
    EXPECT_NEAR(world(c.RestartButton).x, restartAt.x, 0.5f);
    EXPECT_NEAR(world(c.RestartButton).y, restartAt.y, 0.5f);
    EXPECT_TRUE(c.HomeButton->isEnabled());
    EXPECT_FALSE(c.isFolded());

    st.clearSounds();
    st.tap({400, 400}); // on the scene: folds silently, and the scene still sees the touch
    EXPECT_TRUE(c.isFolded());
    EXPECT_EQ(FakeLevel::touches, 1);
    EXPECT_TRUE(st.played().empty());
    EXPECT_FALSE(c.HomeButton->isEnabled());
}

TEST_P(Chrome, SoundSwitchTapsOnlyWhenGoingOff) {
    auto& c = level->chromeOf();
    st.tap(c.SettingsButton);
    st.seconds(0.5f);
    st.clearSounds();
    st.tap(c.MusicButton);
    EXPECT_EQ(game::MUSIC, 0);
    EXPECT_EQ(c.MusicButton->normalImage(), "music_off.png");
    EXPECT_EQ(st.played(), std::vector<std::string>{"Tap_Sound.mp3"});
    EXPECT_FLOAT_EQ(st.audio().effectsVolume(), 0.0f);
    st.clearSounds();
    st.tap(c.MusicButton);
    EXPECT_EQ(game::MUSIC, 1);
    EXPECT_EQ(c.MusicButton->normalImage(), "music_on.png");
    EXPECT_TRUE(st.played().empty());
    EXPECT_FLOAT_EQ(st.audio().effectsVolume(), 1.0f); // 5.0 is clamped to full
    using E = eng::RecordingAudio::Event;
    std::vector<E::Kind> music;
    for (auto& e : st.audio().events())
        if (e.kind == E::MusicPause || e.kind == E::MusicResume) music.push_back(e.kind);
    // The whole list is compared: the round trip must record one resume and no pause, so switching
    // off may not pause the music.
    EXPECT_EQ(music, std::vector<E::Kind>{E::MusicResume});
}

TEST_P(Chrome, OpeningVoiceAndInputPauseFollowTheRow) {
    const ChromeRow& row = GetParam();
    // The voice is due on frame 60, one second in, so frame 59 must still be silent.
    st.frames(59);
    EXPECT_TRUE(st.played().empty());
    st.frames(1);
    if (row.openingVoice) {
        EXPECT_EQ(st.played(), std::vector<std::string>{row.openingVoice});
        EXPECT_EQ(game::VocalSound, st.audio().events().back().id);
    } else {
        EXPECT_TRUE(st.played().empty());
    }
    level->pause();
    st.tap({400, 400});
    st.back();
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 0.5 s gives 30.5, cut to 30.
    const int pausedFrames = static_cast<int>(row.pauseSeconds * 60 + 0.5f);
    if (pausedFrames > 0) {
        EXPECT_EQ(FakeLevel::touches, 0);
        EXPECT_EQ(st.sceneType(), game::sceneName(row.scene));
        st.frames(pausedFrames);
    }
    st.tap({400, 400});
    // One touch is right either way. With a pause, the first tap is swallowed and this one counts;
    // with none, back comes between the two taps, so only one of them may reach the level.
    EXPECT_EQ(FakeLevel::touches, 1);
}

TEST_P(Chrome, HomeRestartAndBackLeaveWithHalfSecondFades) {
    const ChromeRow& row = GetParam();
    struct Route {
        const char* what;
        std::function<void()> act;
        std::string target;
        long adverts;
    };
    const Route routes[] = {
        {"restart", [&] { st.tap(level->chromeOf().RestartButton); }, game::sceneName(row.scene), 0},
        {"back", [&] { st.back(); }, "Level_Screen", 1},
        {"home", [&] { st.tap(level->chromeOf().HomeButton); }, "TitleScreen", 0},
    };
    for (const auto& r : routes) {
        game::resetToLaunchValues();
        auto scene = std::make_unique<FakeScene>();
        level = scene->layer;
        // The near-instant fade is settled first, so the transition timed below is the route's
        // own.
        st.engine().director().replaceScene(std::move(scene), 0.01f);
        st.settle();
        java.calls.clear();
        // Home and restart are disabled while folded, so the fold-out is opened and given time to
        // finish.
        st.tap(level->chromeOf().SettingsButton);
        st.seconds(0.5f);
        r.act();
        EXPECT_EQ(st.sceneType(), r.target) << r.what;
        EXPECT_EQ(java.count("showInterstitial"), r.adverts) << r.what;
        // Half a second is 30 frames: the fade must still run after 27 and be over after 3 more.
        st.frames(27);
        EXPECT_TRUE(st.engine().director().isTransitioning()) << r.what;
        st.frames(3);
        EXPECT_FALSE(st.engine().director().isTransitioning()) << r.what;
    }
}

// The scene name becomes the test name, so names in the table must be unique and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Chrome, ::testing::ValuesIn(game::kChromeRows),
                         [](const auto& info) { return std::string(game::sceneName(info.param.scene)); });

} // namespace
