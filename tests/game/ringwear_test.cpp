// Level 9 as a player meets it: each ring dragged beside its finger and swiped onto it, the hint that
// shows the swipe, the couple in exactly the looks of the earlier levels, and their photo.
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/common/photo.h"
#include "levels/ringwear/ringwear_scene.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "shell/shared_state.h"
#include "shell/sprite_with_hue.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using game::BrideLayer;
using game::GroomLayer;
namespace fs = std::filesystem;

struct RingWear : ::testing::Test {
    RecordingActivity java;
    std::unique_ptr<stage::Stage> stage_;
    std::unique_ptr<Player> player;
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        game::SELECTED_CHAR = 2;
    }
    stage::Stage& st() { return *stage_; }
    game::Ring_Wear* enter(int width = 768) {
        player.reset();
        stage_.reset(); // one engine at a time
        stage_ = std::make_unique<stage::Stage>(stage::Options{.width = width, .height = 1024});
        player = std::make_unique<Player>(Player{*stage_});
        st().run(game::Ring_Wear::createScene());
        st().frames(1);
        return level();
    }
    game::Ring_Wear* level() const {
        auto* s = dynamic_cast<game::ScreenScene<game::Ring_Wear>*>(stage_->scene());
        return s ? s->layer : nullptr;
    }
    // A design point on this window (x stretched by the width factor).
    eng::Vec2 at(float x, float y) const { return {x * stage_->engine().visibleSize().width / 768, y}; }
    eng::Vec2 design(const eng::Node* n) const {
        return {n->position().x * 768 / stage_->engine().visibleSize().width, n->position().y};
    }
    // To step 2: the bride's ring taken off its plate and dragged to its spot.
    void toBrideSwipe() {
        st().seconds(1.6f);
        player->dragRing(at(570, 250), {at(480, 350), at(400, 460)});
        ASSERT_EQ(level()->step(), 2);
    }
};

TEST_F(RingWear, ANewPlayerPutsOnBothRingsAndTheCoupleComesIn) {
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    const int flushes = st().engine().store().flushCount();
    st().tap({570, 250}); // nothing can be taken while the plate comes in
    EXPECT_EQ(l->grabbed(), 0);
    st().seconds(1.6f);
    EXPECT_EQ(l->step(), 1);
    EXPECT_NEAR(design(l->ring(0)).x, 570, 0.5f);
    EXPECT_EQ(l->ring(0)->file(), "RW_WomanRing2.png");

    // Let go short of the spot: back on the plate at once.
    player->dragRing({570, 250}, {{500, 300}});
    EXPECT_EQ(l->ring(0)->file(), "RW_WomanRing2.png");
    EXPECT_NEAR(design(l->ring(0)).x, 570, 0.5f);
    EXPECT_EQ(l->grabbed(), 0);
    EXPECT_EQ(l->step(), 1);

    // The drag succeeds with the finger still down, the ring held 50 above it.
    st().touchDown({570, 250});
    st().frames(1);
    st().touchMove({480, 350});
    st().frames(1);
    EXPECT_EQ(l->ring(0)->file(), "RW_WomanRing1.png");
    EXPECT_NEAR(l->ring(0)->position().y, 400, 0.5f);
    st().touchMove({400, 460});
    st().frames(1);
    EXPECT_EQ(l->step(), 2);
    EXPECT_NEAR(design(l->ring(0)).x, 400, 0.5f);
    st().touchMove({300, 300}); // later moves of that touch change nothing
    st().touchUp({300, 300});
    st().frames(1);
    EXPECT_NEAR(design(l->ring(0)).x, 400, 0.5f);

    st().seconds(0.15f); // the hint shows the leftward swipe onto the finger
    EXPECT_NEAR(design(l->hint()).x, 345.5f, 6);
    st().seconds(0.9f);
    EXPECT_NEAR(design(l->hint()).x, 260, 3);

    player->slideRing({400, 510}, {340, 510});
    EXPECT_EQ(l->step(), 0);
    EXPECT_GT(l->hint()->position().x, 10000);
    st().seconds(1.05f);
    EXPECT_NEAR(design(l->ring(0)).x, 260, 0.5f); // on her finger
    st().seconds(3.0f);
    EXPECT_EQ(l->step(), 3);
    EXPECT_NEAR(design(l->hand(1)).x, 630, 0.5f);
    EXPECT_NEAR(design(l->ring(1)).x, 198, 0.5f);
    EXPECT_LT(design(l->hand(0)).x, -300); // her hand has gone, her ring with it

    player->dragRing({198, 250}, {{300, 350}, {420, 420}});
    EXPECT_EQ(l->step(), 4);
    EXPECT_EQ(l->ring(1)->file(), "RW_ManRing1.png");
    st().seconds(0.15f); // his hint: first from (420, 470), the repeats from (410, 450)
    EXPECT_NEAR(design(l->hint()).y, 470, 1);
    st().seconds(1.3f);
    EXPECT_NEAR(design(l->hint()).y, 450, 2);

    player->slideRing({420, 470}, {480, 470});
    EXPECT_EQ(l->step(), 0);
    st().seconds(5.1f);
    EXPECT_NEAR(design(l->coupleBride()).x, -150, 0.5f);
    EXPECT_NEAR(l->coupleBride()->position().y, -50, 2.5f); // bobbing 2 points
    EXPECT_NEAR(design(l->coupleGroom()).x, 150, 0.5f);
    EXPECT_NEAR(design(l->camera()).x, 700, 0.5f);
    const auto played = st().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "Photo_Vocal.mp3"), played.end());
    EXPECT_EQ(std::count(played.begin(), played.end(), "ItemSelection.mp3"), 2);
    EXPECT_EQ(st().engine().store().flushCount(), flushes); // the last level writes no unlock
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 9), 0);
}

// The swipe onto the bride's finger, on a window 800 wide (so 5 % is exactly 40 points): only the
// horizontal travel counts, strictly more than 5 % leftward succeeds, the other way disarms.
// A ring let go where a child puts it, held 50 above the finger: on the finger's outer part or just
// past its tip it is taken; on the back of the hand, or above the finger, it goes back to its plate.
TEST_F(RingWear, ARingBroughtOntoTheFingerIsTakenToo) {
    const struct {
        eng::Vec2 ringAt; // where the held ring is let go (the finger 50 below it)
        bool taken;
    } cases[] = {
        {{400, 510}, true},  // the spot itself, past the fingertip
        {{320, 505}, true},  // on the finger, between its seat and tip
        {{480, 530}, true},  // well past the tip
        {{200, 505}, false}, // the back of the hand
        {{330, 600}, false}, // above the finger
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ringAt.x << "," << c.ringAt.y);
        auto* l = enter();
        st().seconds(1.6f);
        ASSERT_EQ(l->step(), 1);
        player->dragRing(at(570, 250), {at(c.ringAt.x, c.ringAt.y - 50)});
        EXPECT_EQ(l->step(), c.taken ? 2 : 1);
        EXPECT_NEAR(design(l->ring(0)).x, c.taken ? 400 : 570, 0.5f);
    }
}

TEST_F(RingWear, TheSwipeIsJudgedByItsHorizontalTravel) {
    struct Case {
        const char* what;
        float dx, dy;
        bool liftAtOnce; // released in the frame of its last move
        int stepAfter;
        bool watchingAfterMove;
    };
    const std::vector<Case> cases{
        {"41 leftward", -41, 0, false, 0, false},
        {"exactly 5 % leftward", -40, 0, false, 2, true},
        {"far up and down only", 0, 200, false, 2, true},
        {"rightward: the wrong way", 60, 0, false, 2, false},
        {"a flick that ends within one frame", -60, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::resetToLaunchValues();
        auto* l = enter(800);
        ASSERT_NE(l, nullptr);
        toBrideSwipe();
        const eng::Vec2 from{410, 510}; // on the ring at its spot, a whole number of points
        st().touchDown(from);
        st().frames(1);
        EXPECT_TRUE(l->watchingSwipe());
        st().touchMove({from.x + c.dx, from.y + c.dy});
        if (c.liftAtOnce) {
            st().touchUp({from.x + c.dx, from.y + c.dy});
        } else {
            st().frames(1);
            EXPECT_EQ(l->watchingSwipe(), c.watchingAfterMove);
            st().touchUp({from.x + c.dx, from.y + c.dy});
        }
        st().frames(1);
        EXPECT_EQ(l->step(), c.stepAfter);
        EXPECT_FALSE(l->watchingSwipe());
        EXPECT_EQ(l->grabbed(), 0);
    }
}

// Mends: a hint due after its swipe was already done stays away; a second finger cannot move or drop
// the ring the first one holds.
TEST_F(RingWear, ALateHintAndASecondFingerLeaveTheRingAlone) {
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    toBrideSwipe();
    player->slideRing({400, 510}, {340, 510}); // within the 0.1 s before the hint
    st().seconds(0.5f);
    EXPECT_GT(l->hint()->position().x, 10000);

    st().seconds(4.0f);
    ASSERT_EQ(l->step(), 3);
    st().touchDown({198, 250}, 1);
    st().frames(1);
    st().touchDown({600, 700}, 2);
    st().touchMove({650, 650}, 2);
    st().frames(1);
    EXPECT_NEAR(l->ring(1)->position().x, 198, 0.5f);
    st().touchUp({650, 650}, 2);
    st().touchMove({300, 350}, 1);
    st().frames(1);
    EXPECT_EQ(l->ring(1)->file(), "RW_ManRing1.png");
    EXPECT_NEAR(l->ring(1)->position().y, 400, 0.5f);
    st().touchUp({300, 350}, 1);
    st().frames(1);
    EXPECT_EQ(l->ring(1)->file(), "RW_ManRing2.png");
}

// The couple wears exactly the looks the earlier levels left: the numbers picked (a 0 hides its layer),
// the colours as stored, and the shoes drawn over his sherwani.
TEST_F(RingWear, TheCoupleWearsTheLooksChosenEarlier) {
    struct Look {
        const char* name;
        void (*set)();
        std::vector<std::tuple<BrideLayer, const char*, bool, float>> bride;
        std::vector<std::tuple<GroomLayer, const char*, bool, float>> groom;
    };
    const std::vector<Look> looks{
        {"straight from the launch",
         [] {},
         {{BrideLayer::Body, "dressup_character_2.png", true, -1},
          {BrideLayer::Dress, "dressup_dress_1.png", true, 0},
          {BrideLayer::DressOver, "dressup_dressup_1.png", true, -1},
          {BrideLayer::Blush, "dressup_blush_1.png", false, 0},
          {BrideLayer::EyeShadow, "dressup_eye_shadow_1.png", false, 0},
          {BrideLayer::Bangles, "dressup_bottom_1.png", false, 0},
          {BrideLayer::Armlet, "dressup_accessories_1.png", false, -1},
          {BrideLayer::Eyelash, "dressup_eyelash_5.png", true, -1}},
         {{GroomLayer::Dress, "boy_dress_1.png", true, 0},
          {GroomLayer::Safa, "boy_safa_1.png", false, 0},
          {GroomLayer::Necklace, "boy_necklace_1.png", false, -1},
          {GroomLayer::Shoes, "boy_shoes_1.png", false, 0}}},
        {"after the makeup and both dress-ups",
         [] {
             game::BRIDGE_ODHANI = 5, game::BRIDGE_BANGLE = 3, game::BRIDGE_BAJU = 0, game::BRIDGE_HAIR = 7;
             game::BRIDGE_BLUZER = 4, game::BRIDGE_BINDI = 6;
             game::HairFlagcolor = 2.0f, game::DressFlagcolor = 1.0f, game::MuflurColorFlag = 3.0f;
             game::ShoesColorFlag = 0.5f;
             game::BOY_BRIDGE_DRESS = 2, game::BOY_BRIDGE_SAFO = 1, game::BOY_BRIDGE_NECKLACE = 3;
             game::BOY_BRIDGE_SHOES = 5, game::B_Dress_Flag = 2.2f, game::B_Safa_Flag = 0.2f, game::B_Shoes_Flag = 4.0f;
         },
         {{BrideLayer::Dress, "dressup_dress_5.png", true, 1.0f},
          {BrideLayer::DressOver, "dressup_dressup_5.png", true, -1},
          {BrideLayer::Bangles, "dressup_bottom_3.png", true, 3.0f},
          {BrideLayer::Armlet, "dressup_accessories_1.png", false, -1},
          {BrideLayer::Hair, "dressup_hair_7.png", true, 2.0f},
          {BrideLayer::Blush, "dressup_blush_4.png", true, 0},
          {BrideLayer::Bindi, "dressup_bindi_6.png", true, 0.5f}},
         {{GroomLayer::Dress, "boy_dress_2.png", true, 2.2f},
          {GroomLayer::Safa, "boy_safa_1.png", true, 0.2f},
          {GroomLayer::Necklace, "boy_necklace_3.png", true, -1},
          {GroomLayer::Shoes, "boy_shoes_5.png", true, 4.0f}}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        game::resetToLaunchValues();
        game::SELECTED_CHAR = 2;
        look.set();
        const float hair = game::HairFlagcolor;
        auto* l = enter();
        ASSERT_NE(l, nullptr);
        for (const auto& [layer, file, visible, h] : look.bride) {
            const eng::Sprite* s = l->bride().layer(layer);
            EXPECT_EQ(s->file(), file);
            EXPECT_EQ(s->isVisible(), visible) << file;
            EXPECT_FLOAT_EQ(s->scaleX(), 1.0f) << file; // the couple's layer carries the scale
            if (h >= 0) {
                EXPECT_FLOAT_EQ(l->bride().hueLayer(layer)->getHue(), h) << file;
            }
        }
        for (const auto& [layer, file, visible, h] : look.groom) {
            const eng::Sprite* s = l->groom().layer(layer);
            EXPECT_EQ(s->file(), file);
            EXPECT_EQ(s->isVisible(), visible) << file;
            EXPECT_NEAR(s->position().y, 470, 0.01f);
            if (h >= 0) {
                EXPECT_FLOAT_EQ(l->groom().hueLayer(layer)->getHue(), h) << file;
            }
        }
        for (int i = 0; i < game::kBrideLayers; ++i)
            EXPECT_EQ(l->bride().layer(static_cast<BrideLayer>(i))->file().find("_0.png"), std::string::npos);
        const auto& kids = l->coupleGroom()->children();
        EXPECT_EQ(kids.back(), l->groom().layer(GroomLayer::Shoes));
        EXPECT_EQ(kids.front(), l->groom().layer(GroomLayer::Body));
        EXPECT_FLOAT_EQ(game::HairFlagcolor, hair); // read, never reset
    }
}

// The couple's photo, in a real GL context: the couple and the petals in it, the fold-out and the
// camera not, an RGB PNG of the visible size, and the app told once the file is there.
TEST(RingWearPhoto, HoldsTheCoupleWithoutTheControls) {
    RecordingActivity java;
    game::resetToLaunchValues();
    game::registerScenes();
    stage::Stage st(stage::Options{.width = 576, .height = 1024, .gl = true});
    if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    Player player{st};
    st.run(game::Ring_Wear::createScene());
    st.frames(2);
    auto at = [](float x, float y) { return eng::Vec2{x * 0.75f, y}; };
    st.seconds(1.6f);
    player.dragRing(at(570, 250), {at(480, 350), at(400, 460)});
    player.slideRing(at(400, 510), at(340, 510));
    st.seconds(4.1f);
    player.dragRing(at(198, 250), {at(300, 350), at(420, 420)});
    player.slideRing(at(420, 470), at(480, 470));
    st.seconds(5.1f);
    st.engine().textures().finishLoading();
    eng::RenderTarget screen(576, 1024);
    screen.render(*st.scene());
    const auto seen = screen.readPixels();

    eng::Sprite* camera = st.sprite("camera.png");
    ASSERT_NE(camera, nullptr);
    st.tap(camera);
    const fs::path file = game::photoPath();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(java.count("SaveImageAndroidJNI(true)"), 1);
    EXPECT_TRUE(camera->isVisible());

    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, file.c_str()));
    EXPECT_EQ(img.width, 576u);
    EXPECT_EQ(img.height, 1024u);
    EXPECT_EQ(img.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
    std::vector<uint8_t> photo(PNG_IMAGE_SIZE(img));
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, photo.data(), 0, nullptr));
    auto differs = [&](float x, float y) {
        const size_t px = static_cast<size_t>(x * 0.75f), row = static_cast<size_t>(1023 - y);
        const uint8_t* a = &seen[(row * 576 + px) * 4];
        const uint8_t* b = &photo[(row * 576 + px) * 3];
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
    };
    EXPECT_TRUE(differs(700, 60));   // no camera
    EXPECT_TRUE(differs(74, 62));    // no settings button
    EXPECT_FALSE(differs(234, 520)); // the bride is there
    EXPECT_FALSE(differs(534, 520)); // and the groom
}

} // namespace
