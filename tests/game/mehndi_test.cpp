// Levels 4 and 5 as a player meets them, for both twins: the four parts in any order and the unlock
// they write, the cone's 85 strokes, the shelf and panel machine with its input pause, the way out,
// and the pictures landing on the hand and the foot.
#include "player.h"
#include "stage.h"

#include "core/store.h"
#include "fx/particle_system.h"
#include "game.h"
#include "levels/mehndi/mehndi_scene.h"
#include "render/render_target.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using game::mehndi::Family;
using game::mehndi::Mode;

struct Twin {
    const char* scene;
    int unlocks;
    const char* revealBurst;
    eng::Vec2 revealAt;
    float revealScale;
    const char* fourthVoice;
    const char* next;
};
const Twin kHandTwin{"HandScene", 5, "Hair_Plist.plist", {384, 512}, 0.8f, "Mehndi_Tool_S4.mp3", "LagScene"};
const Twin kLegTwin{"LagScene", 6, "Clean Stars.plist", {384, 550}, 1.0f, "Mehndi_Tool_S5.mp3", "MakeUpScene"};

constexpr eng::Vec2 kClose{384, 235}, kPanelNext{714, 235}, kPanelPrev{55, 235}, kCone{400, 400};
constexpr float kSlotX[5] = {80, 232, 384, 536, 688};

struct Mehndi : ::testing::TestWithParam<Twin> {
    stage::Stage st;
    Player player{st};
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        start();
    }
    void start() {
        ASSERT_TRUE(st.runScene(GetParam().scene));
        st.frames(1);
    }
    game::MehndiScene* level() const {
        return st.scene() ? dynamic_cast<game::MehndiScene*>(st.scene()->children().front()) : nullptr;
    }
    // Opens a family's panel from whichever shelf page is up, picks a variant, closes the panel.
    void pick(Family f, int v, bool close = true) { player.pickMehndi(static_cast<int>(f), v, close); }
    int bursts(const std::string& file) const {
        int k = 0;
        for (auto* c : level()->children()) k += c->name() == file && dynamic_cast<eng::ParticleSystem*>(c);
        return k;
    }
    eng::Node* newestBurst(const std::string& file) const {
        eng::Node* last = nullptr;
        for (auto* c : level()->children())
            if (c->name() == file) last = c;
        return last;
    }
    unsigned char reveal() const { return level()->layerOf(Family::Mehndi)->opacity(); }
    bool parked(const eng::Node* n) const { return n->position().x > 10000; }
    bool heard(const std::string& f) {
        auto p = st.played();
        return std::find(p.begin(), p.end(), f) != p.end();
    }
};

INSTANTIATE_TEST_SUITE_P(Twins, Mehndi, ::testing::Values(kHandTwin, kLegTwin),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(Mehndi, AnyOrderOfTheFourPartsCompletesTheLevelForEachBride) {
    const std::vector<std::vector<Family>> orders{{Family::Mehndi, Family::Nail, Family::Ring, Family::Bangle},
                                                  {Family::Bangle, Family::Ring, Family::Nail, Family::Mehndi},
                                                  {Family::Nail, Family::Mehndi, Family::Bangle, Family::Ring}};
    for (int bride : {1, 2, 3, 0}) {
        for (const auto& order : orders) {
            SCOPED_TRACE(::testing::Message() << "bride " << bride << ", first " << int(order[0]));
            game::resetToLaunchValues();
            game::SELECTED_CHAR = bride;
            start();
            const auto before = st.engine().store().values();
            auto* done = level()->doneButtonSprite();
            for (size_t i = 0; i < order.size(); ++i) {
                EXPECT_TRUE(parked(done)) << "before pick " << i + 1;
                pick(order[i], 7); // a design is never stroked: its pick counts
            }
            EXPECT_FLOAT_EQ(done->position().x, 700);
            EXPECT_FLOAT_EQ(done->position().y, 850);
            for (Family f : order) EXPECT_TRUE(level()->done(f));
            auto after = st.engine().store().values();
            if (bride == 0) {
                EXPECT_EQ(after, before);
            } else {
                EXPECT_EQ(game::CHAR_UNLOCK_LVL(bride, GetParam().unlocks), 1);
                EXPECT_EQ(after[game::unlockKey(bride, GetParam().unlocks)], 1);
                after.erase(game::unlockKey(bride, GetParam().unlocks));
                auto rest = before;
                rest.erase(game::unlockKey(bride, GetParam().unlocks));
                EXPECT_EQ(after, rest); // no other key changed
                // every later pick writes and flushes again
                const int flushes = st.engine().store().flushCount();
                pick(Family::Nail, 3);
                EXPECT_EQ(st.engine().store().flushCount(), flushes + 1);
            }
        }
    }
}

TEST_P(Mehndi, EightyFiveStrokesOfTheHeldConeRevealTheDesignExactly) {
    auto* cone = level()->coneSprite();
    st.touchDown(kCone); // parked before any pick: nothing to hold
    st.touchUp(kCone);
    EXPECT_FALSE(level()->isDragging());

    pick(Family::Mehndi, 2, false);
    EXPECT_FLOAT_EQ(cone->position().x, 400);
    EXPECT_EQ(reveal(), 0);
    EXPECT_EQ(bursts("Hair_Plist.plist"), 1);
    const int revealsBefore = bursts(GetParam().revealBurst);

    st.touchMove({400, 500}); // no grab yet
    EXPECT_EQ(reveal(), 0);
    st.touchDown(kCone);
    ASSERT_TRUE(level()->isDragging());
    for (int i = 1; i <= 84; ++i) st.touchMove({300.0f + float(i % 2) * 200, 450.0f + float(i) * 3});
    EXPECT_EQ(reveal(), 252);
    EXPECT_EQ(bursts(GetParam().revealBurst), revealsBefore);
    st.touchMove({350, 600});
    EXPECT_EQ(reveal(), 255);
    ASSERT_EQ(bursts(GetParam().revealBurst), revealsBefore + 1);
    auto* fx = newestBurst(GetParam().revealBurst);
    EXPECT_FLOAT_EQ(fx->position().x, GetParam().revealAt.x);
    EXPECT_FLOAT_EQ(fx->position().y, GetParam().revealAt.y);
    EXPECT_FLOAT_EQ(fx->scaleX(), GetParam().revealScale);
    for (int i = 0; i < 5; ++i) st.touchMove({360, 620});
    EXPECT_EQ(reveal(), 255);
    EXPECT_EQ(bursts(GetParam().revealBurst), revealsBefore + 1);
    // the cone follows the finger and goes home on release
    EXPECT_FLOAT_EQ(cone->position().x, 360);
    st.touchUp({360, 620});
    st.seconds(0.2f);
    EXPECT_NEAR(cone->position().x, 400, 0.01f);
    EXPECT_NEAR(cone->position().y, 400, 0.01f);
    EXPECT_FALSE(level()->isDragging());

    // A new pick, the same design too, starts again from 0 with the guide showing it.
    st.tap({kSlotX[3], 80});
    EXPECT_EQ(reveal(), 0);
    EXPECT_TRUE(level()->designGuideSprite()->isVisible());
    EXPECT_EQ(level()->designGuideSprite()->file(), std::string(GetParam().scene) == "HandScene"
                                                        ? "hand_mehandi_04.png" : "lag_mehandi_04.png");
    st.touchDown(kCone);
    st.touchMove({384, 1100}); // outside the design's box
    st.touchMove({-40, 600});
    EXPECT_EQ(reveal(), 0);
    st.touchUp({384, 600});
}

TEST_P(Mehndi, StrokesCountOnlyInTheMehndiPanel) {
    pick(Family::Mehndi, 1); // and closed: the cone is parked again, the reveal frozen
    EXPECT_TRUE(parked(level()->coneSprite()));
    pick(Family::Nail, 1, false);
    EXPECT_EQ(level()->mode(), Mode::NailPanel);
    st.touchDown(kCone);
    for (int i = 0; i < 10; ++i) st.touchMove({400, 500.0f + float(i)});
    st.touchUp({400, 500});
    EXPECT_EQ(reveal(), 0);
}

TEST_P(Mehndi, TheShelfAndThePanelsAnswerThroughTheirModesAndPauses) {
    auto* L = level();
    // prev is not live at entry; next pages the shelf and pulses for 0.2 s
    st.tap({55, 235});
    EXPECT_EQ(L->mode(), Mode::Shelf1);
    st.tap({714, 235});
    EXPECT_EQ(L->mode(), Mode::Shelf2);
    EXPECT_TRUE(L->shelfArrow(false)->isVisible());
    EXPECT_FALSE(L->shelfArrow(true)->isVisible());
    st.seconds(1.05f);
    EXPECT_NEAR(L->desk(Family::Ring)->position().x, 184, 0.01f);
    EXPECT_NEAR(L->desk(Family::Bangle)->position().x, 584, 0.01f);
    st.tap({55, 235});
    st.seconds(1.05f);
    EXPECT_EQ(L->mode(), Mode::Shelf1);
    EXPECT_NEAR(L->desk(Family::Mehndi)->position().x, 184, 0.01f);
    EXPECT_NEAR(L->desk(Family::Bangle)->position().x, 1352, 0.01f);

    // a desk opens its panel on page 1; a thumbnail under the finger 0.3 s later is not taken
    st.clearSounds();
    st.tap({584, 95});
    EXPECT_EQ(L->mode(), Mode::NailPanel);
    EXPECT_EQ(L->page(Family::Nail), 1);
    EXPECT_EQ(st.played(), (std::vector<std::string>{"Mehndi_Tool_S2.mp3", "Tap_Sound.mp3", "Tap_Sound.mp3"}));
    st.seconds(0.25f);
    st.tap({80, 40});
    EXPECT_FALSE(L->done(Family::Nail));
    st.seconds(0.35f);
    // the panel's buttons: close and next faded in, prev held out by the later fade
    EXPECT_EQ(L->panelButton(-1)->opacity(), 0);
    EXPECT_EQ(L->panelButton(0)->opacity(), 255);
    EXPECT_EQ(L->panelButton(1)->opacity(), 255);
    st.tap({80, 40});
    EXPECT_TRUE(L->done(Family::Nail));
    EXPECT_EQ(L->layerOf(Family::Nail)->file(), std::string(GetParam().scene) == "HandScene"
                                                    ? "hand_big_nail_01.png" : "lag_nail_01.png");
    st.tap(kPanelPrev); // page 1 up: prev is not live
    EXPECT_EQ(L->page(Family::Nail), 1);
    st.tap(kPanelNext);
    EXPECT_EQ(L->page(Family::Nail), 2);
    st.seconds(0.6f);
    st.tap({kSlotX[1], 80});
    EXPECT_EQ(L->layerOf(Family::Nail)->file(), std::string(GetParam().scene) == "HandScene"
                                                    ? "hand_big_nail_07.png" : "lag_nail_07.png");
    st.tap(kPanelPrev);
    EXPECT_EQ(L->page(Family::Nail), 1);
    st.seconds(0.6f);
    st.tap(kClose);
    EXPECT_EQ(L->mode(), Mode::Shelf1);
    EXPECT_EQ(L->page(Family::Nail), 0);

    // the back key is dropped during the pause, and leaves for the map after it
    st.back();
    EXPECT_EQ(st.sceneType(), GetParam().scene);
    st.seconds(0.6f);
    st.back();
    EXPECT_EQ(st.sceneType(), "Level_Screen");
}

TEST_P(Mehndi, ClosingARingOrBanglePanelReturnsToTheSecondShelfPage) {
    st.tap({714, 235});
    st.seconds(1.1f);
    st.clearSounds();
    st.tap({584, 95});
    EXPECT_EQ(level()->mode(), Mode::BanglePanel);
    EXPECT_TRUE(heard(GetParam().fourthVoice));
    st.seconds(0.6f);
    st.tap(kClose);
    EXPECT_EQ(level()->mode(), Mode::Shelf2);
    st.seconds(0.6f);
    EXPECT_FALSE(level()->shelfArrow(true)->isVisible()); // Tools_SHOW fades only opacity
    EXPECT_TRUE(level()->shelfArrow(false)->isVisible());
}

TEST_P(Mehndi, WithTheSoundOffADeskOpensSilentlyAndKeepsTheVoice) {
    game::MUSIC = 0;
    game::VocalSound = 77;
    st.clearSounds();
    st.tap({184, 95});
    EXPECT_EQ(level()->mode(), Mode::MehndiPanel);
    EXPECT_TRUE(st.played().empty());
    EXPECT_EQ(game::VocalSound, 77u);
}

TEST_P(Mehndi, TheNextButtonLeavesFromAnyModeOnceThroughOneFade) {
    for (Family f : {Family::Mehndi, Family::Nail, Family::Ring}) pick(f, 2);
    pick(Family::Bangle, 2, false); // the bangle panel stays open
    EXPECT_EQ(level()->mode(), Mode::BanglePanel);
    st.clearSounds();
    st.tap({700, 850});
    EXPECT_TRUE(heard("Click_1.mp3"));
    if (game::sceneExists(game::SceneId::MakeUpScene) || std::string(GetParam().next) != "MakeUpScene") {
        EXPECT_EQ(st.sceneType(), GetParam().next);
        auto* first = st.scene();
        st.tap({700, 850}); // during the fade: dropped, no second scene
        EXPECT_EQ(st.scene(), first);
    } else {
        EXPECT_TRUE(st.logged("MakeUpScene is not built yet"));
    }
}

TEST_P(Mehndi, RestartBuildsTheLevelAfreshAndKeepsTheUnlock) {
    game::SELECTED_CHAR = 3;
    for (Family f : {Family::Mehndi, Family::Nail, Family::Ring, Family::Bangle}) pick(f, 1);
    ASSERT_EQ(game::CHAR_UNLOCK_LVL(3, GetParam().unlocks), 1);
    st.tap({74, 812}); // settings
    st.seconds(0.6f);
    st.tap({74, 452}); // restart
    st.settle();
    auto* L = level();
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->mode(), Mode::Shelf1);
    EXPECT_FALSE(L->done(Family::Mehndi));
    EXPECT_TRUE(parked(L->doneButtonSprite()));
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(3, GetParam().unlocks), 1);
}

TEST_P(Mehndi, ALostOrSecondFingerNeverLeavesTheConeStuck) {
    pick(Family::Mehndi, 5, false);
    auto* cone = level()->coneSprite();
    // a cancelled drag (focus lost, pointer gone) lets go of the cone
    st.touchDown(kCone);
    st.touchMove({420, 520});
    st.touchCancel({420, 520});
    EXPECT_FALSE(level()->isDragging());
    st.seconds(0.2f);
    EXPECT_NEAR(cone->position().y, 400, 0.01f);
    // a second finger neither draws nor drags; its close lets go of the held cone
    const int drawn = reveal();
    st.touchDown(kCone, 1);
    st.touchDown({600, 700}, 2);
    st.touchMove({610, 710}, 2);
    EXPECT_EQ(reveal(), drawn);
    EXPECT_NEAR(cone->position().x, 400, 0.01f);
    st.touchMove({420, 520}, 1);
    EXPECT_EQ(reveal(), drawn + 3);
    st.touchDown(kClose, 3);
    EXPECT_FALSE(level()->isDragging());
    st.touchUp(kClose, 3);
    st.touchUp({420, 520}, 2);
    st.touchUp({420, 520}, 1);
    // a grab during the way home holds the cone where the finger is
    st.seconds(0.6f);
    st.tap({184, 95});
    st.seconds(0.6f);
    st.tap({kSlotX[0], 80});
    st.touchDown(kCone);
    st.touchMove({500, 600});
    st.touchUp({500, 600});
    st.frames(2);
    st.touchDown({cone->position().x, cone->position().y});
    st.frames(10);
    EXPECT_EQ(cone->runningActionCount(), 0u);
    st.touchUp(cone->position());
}

// The layers land on the body: polish on a nail, bangles or anklet on the wrist or ankle, and the
// probe that follows the finger never shows.
TEST(MehndiPictures, PolishAndBanglesLandOnTheModelsNailAndWristAtBothShapes) {
    struct Case {
        const char* scene;
        eng::Vec2 nail, band; // design points on the art model
    };
    // the middle finger's and the big toe's nails, the wrist and the ankle (see assets/art/mehndi/models.py)
    const Case cases[] = {{"HandScene", {402, 810}, {390, 312}}, {"LagScene", {498, 341}, {380, 760}}};
    for (auto size : {std::pair{768, 1024}, std::pair{576, 1024}})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.scene << " at " << size.first);
            game::resetToLaunchValues();
            game::registerScenes();
            stage::Stage st({.width = size.first, .height = size.second, .gl = true});
            if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
            Player player{st};
            ASSERT_TRUE(st.runScene(c.scene));
            st.frames(1);
            const float sx = float(size.first) / 768;
            auto shot = [&] {
                eng::RenderTarget target(size.first, size.second);
                target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
                return target.readPixels();
            };
            auto at = [&](const std::vector<uint8_t>& px, eng::Vec2 p) {
                const size_t i = (static_cast<size_t>(size.second - 1 - int(p.y)) * size.first + int(p.x * sx)) * 4;
                return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
            };
            st.frames(5);
            const auto bare = shot();
            player.pickMehndi(2, 1, true); // nail colour 1: a deep red
            player.pickMehndi(4, 1, true); // bangles or anklet 1
            st.frames(5);
            const auto dressed = shot();
            const auto nail = at(dressed, c.nail);
            EXPECT_GT(nail[0], 150);
            EXPECT_LT(nail[1], 90);
            EXPECT_LT(nail[2], 110);
            EXPECT_NE(at(bare, c.band), at(dressed, c.band));

            // with the cone held and then moved aside, the point under the finger shows no probe
            player.pickMehndi(1, 1, false);
            st.touchDown({400, 400});
            st.touchMove({300, 500});
            auto* L = dynamic_cast<game::MehndiScene*>(st.scene()->children().front());
            L->coneSprite()->setPosition(5000, 5000);
            const auto with = shot();
            L->probeSprite()->setVisible(false);
            const auto without = shot();
            EXPECT_EQ(at(with, {300, 500}), at(without, {300, 500}));
            st.touchUp({300, 500});
        }
}

} // namespace
