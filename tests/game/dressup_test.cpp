// Level 7 as a player meets it: the bride drawn from the shared look, the categories, the desk and
// the hue slider, the tick that opens level 8, the background button and the photo.
#include "dressup_fixture.h"

#include "core/store.h"
#include "game.h"
#include "levels/common/photo.h"
#include "levels/dressup/dressup_scene.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "shell/sprite_with_hue.h"
#include "ui/slider.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using game::BrideLayer;
namespace fs = std::filesystem;

struct DressUp : DressUpFixture<game::DressUpScene> {
    const eng::Sprite* layer(BrideLayer l) const { return level()->bride().layer(l); }
    float hue(BrideLayer l) const { return level()->bride().hueLayer(l)->getHue(); }
};

// What the shared look shows, layer by layer, for the looks a player can bring into the level.
TEST_F(DressUp, TheBrideIsDrawnFromTheSharedLook) {
    struct Shown {
        BrideLayer layer;
        const char* file;
        bool visible;
        float hue; // -1: not a hue layer
    };
    struct Case {
        const char* name;
        void (*look)();
        std::vector<Shown> expect;
    };
    const std::vector<Case> cases{
        {"right after a launch",
         [] {},
         {{BrideLayer::Body, "dressup_character_2.png", true, -1},
          {BrideLayer::ClosedEyes, "dressup_close_2.png", false, -1},
          {BrideLayer::Blush, "dressup_blush_1.png", false, 0},
          {BrideLayer::EyeShadow, "dressup_eye_shadow_1.png", false, 0},
          {BrideLayer::Eyelash, "dressup_eyelash_5.png", true, -1},
          {BrideLayer::ClosedEyelash, "dressup_close_eyelash_5.png", false, -1},
          {BrideLayer::Dress, "dressup_dress_1.png", true, 0},
          {BrideLayer::DressOver, "dressup_dressup_1.png", true, -1},
          {BrideLayer::Bangles, "dressup_bottom_1.png", false, 0},
          {BrideLayer::Armlet, "dressup_accessories_1.png", false, -1},
          {BrideLayer::Tikka, "dressup_tikka_1.png", true, 0}}},
        {"after the makeup level",
         [] {
             game::BRIDGE_BLUZER = 3, game::BRIDGE_EYESHADOW = 2, game::BRIDGE_HAIR = 7, game::BRIDGE_LIPS = 9;
             game::bracelateColorFlag = 1.5f, game::HairFlagcolor = 2.0f, game::TiaraFlagColor = 0.7f;
         },
         {{BrideLayer::Blush, "dressup_blush_3.png", true, 0},
          {BrideLayer::EyeShadow, "dressup_eye_shadow_2.png", true, 0.7f},
          {BrideLayer::Lips, "dressup_lips_9.png", true, 1.5f},
          {BrideLayer::Hair, "dressup_hair_7.png", true, 0}}}, // the makeup's hair hue is dropped
        {"after an earlier visit: the garments start again",
         [] {
             game::BRIDGE_ODHANI = 5, game::BRIDGE_BANGLE = 3, game::BRIDGE_BAJU = 4;
             game::DressFlagcolor = 3.0f, game::MuflurColorFlag = 2.0f, game::ShoesColorFlag = 1.0f;
         },
         {{BrideLayer::Dress, "dressup_dress_1.png", true, 0},
          {BrideLayer::DressOver, "dressup_dressup_1.png", true, -1},
          {BrideLayer::Bangles, "dressup_bottom_1.png", false, 0},
          {BrideLayer::Armlet, "dressup_accessories_1.png", false, -1},
          {BrideLayer::Bindi, "dressup_bindi_1.png", true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::resetToLaunchValues();
        game::SELECTED_CHAR = 2;
        c.look();
        ASSERT_NE(enter(), nullptr);
        for (const Shown& e : c.expect) {
            EXPECT_EQ(layer(e.layer)->file(), e.file);
            EXPECT_EQ(layer(e.layer)->isVisible(), e.visible) << e.file;
            if (e.hue >= 0) {
                EXPECT_FLOAT_EQ(hue(e.layer), e.hue) << e.file;
            }
        }
        for (int i = 0; i < game::kBrideLayers; ++i)
            EXPECT_EQ(layer(static_cast<BrideLayer>(i))->file().find("_0.png"), std::string::npos);
        EXPECT_EQ(game::HairFlagcolor, 0.0f);
        EXPECT_EQ(game::ShoesColorFlag, 0.0f);
    }
}

TEST_F(DressUp, ANewPlayerDressesTheBrideAndOpensLevel8) {
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    st.seconds(1.0f);
    EXPECT_TRUE(layer(BrideLayer::ClosedEyes)->isVisible()); // the first blink, with the opening voice
    EXPECT_TRUE(heard("It's time to dress up.mp3"));
    st.seconds(0.25f);
    EXPECT_FALSE(layer(BrideLayer::ClosedEyes)->isVisible());

    st.tap({65, 700}); // hair: the slider comes up at 0.2 and the hair takes it
    EXPECT_EQ(l->shownCategory(), 1);
    EXPECT_NEAR(l->slider()->position().x, 620, 0.5f);
    EXPECT_FLOAT_EQ(game::HairFlagcolor, 0.2f);
    EXPECT_FLOAT_EQ(hue(BrideLayer::Hair), 0.2f);
    EXPECT_NEAR(st.sprite("makeup_hair_thumb_2.png")->position().y, 520, 0.5f);
    st.tap({710, 520});
    EXPECT_EQ(game::BRIDGE_HAIR, 2);
    EXPECT_EQ(layer(BrideLayer::Hair)->file(), "dressup_hair_2.png");

    // The slider stands upright, its low end at the top: dragging down turns the hue on.
    const eng::Vec2 knob = stage::Stage::centreOf(l->slider()->thumb());
    st.drag(knob, {knob.x, 512}, 8);
    EXPECT_GT(game::HairFlagcolor, 2.5f);
    EXPECT_LT(game::HairFlagcolor, 4.5f);
    EXPECT_FLOAT_EQ(hue(BrideLayer::Hair), game::HairFlagcolor);

    for (int i = 0; i < 4; ++i) st.tap({709.5f, 223}); // four pages of twelve: the fourth tap only sounds
    EXPECT_EQ(l->desk().page(), 4);
    EXPECT_NEAR(st.sprite("makeup_hair_thumb_11.png")->position().y, 520, 0.5f);
    st.tap({710, 520});
    EXPECT_EQ(game::BRIDGE_HAIR, 11);
    EXPECT_FLOAT_EQ(game::HairFlagcolor, 0.2f); // a pick puts the hue back to 0.2

    st.tap({65, 520}); // dress: the desk starts again at page 1
    EXPECT_EQ(l->desk().page(), 1);
    st.tap({710, 340});
    EXPECT_EQ(layer(BrideLayer::Dress)->file(), "dressup_dress_3.png");
    EXPECT_EQ(layer(BrideLayer::DressOver)->file(), "dressup_dressup_3.png");
    EXPECT_FLOAT_EQ(hue(BrideLayer::Dress), 0.2f);
    EXPECT_EQ(game::BRIDGE_ODHANI, 3);

    st.tap({65, 340}); // necklace: no hue, the slider goes and the target stays
    EXPECT_GT(l->slider()->position().x, 10000);
    EXPECT_EQ(l->sliderTarget(), 2);
    st.tap({710, 340});
    EXPECT_EQ(game::BRIDGE_NECKLACE, 3);

    st.tap({60, 223}); // column page 2 closes the desk
    EXPECT_EQ(l->columnPage(), 1);
    EXPECT_EQ(l->shownCategory(), 0);
    EXPECT_GT(st.sprite("makeup_necklace_thumb_1.png")->position().x, 10000);
    for (const auto& [code, y, thumb] : std::vector<std::tuple<int, float, eng::Vec2>>{
             {4, 700, {710, 700}}, {6, 520, {710, 520}}, {5, 340, {710, 340}}}) {
        EXPECT_NEAR(l->icon(code)->position().y, y, 0.5f) << code;
        st.tap({65, y});
        st.tap(thumb);
    }
    EXPECT_EQ(game::BRIDGE_EARINGS, 1);
    EXPECT_EQ(game::BRIDGE_TIKO, 2);
    EXPECT_EQ(game::BRIDGE_NATHADI, 3);

    st.tap({60, 223});
    st.tap({60, 223}); // at the end: nothing more
    EXPECT_EQ(l->columnPage(), 2);
    st.tap({65, 700}); // bangles
    st.tap({710, 700});
    EXPECT_TRUE(layer(BrideLayer::Bangles)->isVisible());
    EXPECT_EQ(game::BRIDGE_BANGLE, 1);
    EXPECT_FLOAT_EQ(game::MuflurColorFlag, 0.2f);
    st.tap({65, 340}); // armlet
    st.tap({710, 520});
    EXPECT_TRUE(layer(BrideLayer::Armlet)->isVisible());
    EXPECT_EQ(game::BRIDGE_BAJU, 2);

    st.tap({700, 60}); // the tick: finished, and the same tap does not leave
    EXPECT_TRUE(l->isFinished());
    EXPECT_EQ(st.sceneType(), "DressUpScene");
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 8), 1);
    EXPECT_EQ(st.engine().store().getInt(game::unlockKey(2, 8)), 1);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 8), 0);
    EXPECT_GT(l->icon(10)->position().x, 10000);
    st.tap({65, 340}); // the tools are gone
    EXPECT_EQ(game::BRIDGE_BAJU, 2);

    for (int n : {2, 3, 4, 5, 1}) {
        st.tap({700, 180});
        EXPECT_EQ(l->backgroundShown(), n);
        EXPECT_EQ(st.sprite("dressup_bg_" + std::to_string(n) + ".png") != nullptr, true);
    }

    st.tap({700, 60}); // next: the groom's level is asked for
    if (game::sceneExists(game::SceneId::Boy_DressUp)) {
        EXPECT_EQ(java.count("showChartboostInterstitial"), 1);
        st.settle();
        EXPECT_EQ(st.sceneType(), "Boy_DressUp");
    } else {
        EXPECT_TRUE(st.logged("Boy_DressUp is not in the game yet"));
        EXPECT_EQ(java.count("showChartboostInterstitial"), 0);
    }
}

TEST_F(DressUp, ARestartForgetsTheGarmentsButNotThePicks) {
    auto* l = enter();
    st.tap({65, 520});
    st.tap({710, 700});
    st.tap({710, 223}); // page 2: dress 5 in the middle
    st.tap({710, 520});
    EXPECT_EQ(game::BRIDGE_ODHANI, 5);
    EXPECT_FLOAT_EQ(game::DressFlagcolor, 0.2f);
    st.tap({60, 223});
    st.tap({60, 223});
    st.tap({65, 700}); // bangles 3
    st.tap({710, 340});
    EXPECT_EQ(game::BRIDGE_BANGLE, 3);
    ASSERT_NE(l, nullptr);
    st.tap({74, 62}); // settings, then restart beside it
    st.seconds(0.6f);
    st.tap({404, 62});
    st.settle();
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level(), l);
    EXPECT_EQ(layer(BrideLayer::Dress)->file(), "dressup_dress_1.png");
    EXPECT_FALSE(layer(BrideLayer::Bangles)->isVisible());
    EXPECT_EQ(game::BRIDGE_ODHANI, 5);
    EXPECT_EQ(game::BRIDGE_BANGLE, 3);
    EXPECT_EQ(game::DressFlagcolor, 0.0f);
    EXPECT_EQ(game::MuflurColorFlag, 0.0f);
}

// Each pick throws its sparkles onto the bride; they end by themselves, so picking for ever adds no nodes.
TEST_F(DressUp, PickSparklesEndByThemselves) {
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    const size_t before = l->children().size();
    st.tap({60, 223}); // earrings: two bursts a pick
    st.tap({65, 700});
    for (int i = 0; i < 3; ++i) st.tap({710, 520});
    EXPECT_EQ(l->children().size(), before + 6);
    st.seconds(3.0f);
    EXPECT_EQ(l->children().size(), before);
}

// The eye shadow draws over the closed lids during a blink and under the eyes' layers after it.
TEST_F(DressUp, TheBlinkLiftsTheEyeShadowOverTheLids) {
    game::BRIDGE_EYESHADOW = 4;
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    auto order = [&](const eng::Node* n) {
        const auto& kids = l->children();
        return std::find(kids.begin(), kids.end(), n) - kids.begin();
    };
    st.seconds(1.05f);
    EXPECT_EQ(layer(BrideLayer::EyeShadow)->z(), 2);
    EXPECT_GT(order(layer(BrideLayer::EyeShadow)), order(layer(BrideLayer::ClosedEyes)));
    EXPECT_GT(order(layer(BrideLayer::EyeShadow)), order(layer(BrideLayer::Lips)));
    EXPECT_FALSE(layer(BrideLayer::Eyelash)->isVisible());
    EXPECT_TRUE(layer(BrideLayer::ClosedEyelash)->isVisible());
    st.seconds(0.2f);
    EXPECT_EQ(layer(BrideLayer::EyeShadow)->z(), 1);
    EXPECT_TRUE(layer(BrideLayer::Eyelash)->isVisible());
    EXPECT_TRUE(layer(BrideLayer::EyeShadow)->isVisible());
}

// A PNG as an independent reader decodes it: its size, its format, its pixels as RGB rows, top first
// (empty if it does not decode).
struct Png {
    png_uint_32 w = 0, h = 0, format = 0;
    std::vector<uint8_t> rgb;
};
Png readPng(const fs::path& file) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    Png out;
    if (!png_image_begin_read_from_file(&img, file.c_str())) return out;
    out.w = img.width, out.h = img.height, out.format = img.format;
    img.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr)) out.rgb.clear();
    return out;
}

// The photo, in a real GL context on a 9:16 window: the scene without its controls, as an RGB PNG
// of the visible size, and the app told only once the file is there.
struct Photo : ::testing::Test {
    RecordingActivity java;
    std::unique_ptr<stage::Stage> st;
    void start(const fs::path& data = {}) {
        game::resetToLaunchValues();
        game::registerScenes();
        st = std::make_unique<stage::Stage>(stage::Options{.width = 576, .height = 1024, .gl = true, .dataDir = data});
        st->run(game::DressUpScene::createScene());
        st->frames(2);
        auto* s = dynamic_cast<game::ScreenScene<game::DressUpScene>*>(st->scene());
        ASSERT_NE(s, nullptr);
        st->tap(st->sprite("right.png"));
        st->engine().textures().finishLoading();
    }
    eng::Sprite* camera() { return st->sprite("camera.png"); }
};

TEST_F(Photo, IsAnRgbPngOfTheVisibleSizeWithoutTheControls) {
    start();
    if (!st->engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    eng::RenderTarget screen(576, 1024); // the screen as the player sees it, controls and all
    screen.render(*st->scene());
    const auto seen = screen.readPixels();

    EXPECT_TRUE(java.calls.empty());
    st->tap(camera());
    const fs::path file = game::photoPath();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(java.count("SaveImageAndroidJNI(true)"), 1);
    EXPECT_TRUE(camera()->isVisible());
    EXPECT_TRUE(st->sprite("next.png")->isVisible());

    const Png first = readPng(file);
    EXPECT_EQ(first.w, 576u);
    EXPECT_EQ(first.h, 1024u);
    EXPECT_EQ(first.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
    const std::vector<uint8_t>& photo = first.rgb;
    ASSERT_EQ(photo.size(), size_t(576) * 1024 * 3);

    // Rows top first in both; design (x, y up) on the 0.75-wide window.
    auto differs = [&](float x, float y) {
        const size_t px = static_cast<size_t>(x * 0.75f), row = static_cast<size_t>(1023 - y);
        const uint8_t* a = &seen[(row * 576 + px) * 4];
        const uint8_t* b = &photo[(row * 576 + px) * 3];
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
    };
    EXPECT_TRUE(differs(700, 60));   // the next button is not in the photo
    EXPECT_TRUE(differs(590, 60));   // nor the camera
    EXPECT_TRUE(differs(74, 62));    // nor the settings button
    EXPECT_FALSE(differs(384, 600)); // the bride is

    // A second photo, in the next room, replaces the first.
    st->tap(st->sprite("BG_BTN.png"));
    st->engine().textures().finishLoading();
    st->tap(camera());
    EXPECT_EQ(java.count("SaveImageAndroidJNI(true)"), 2);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    const std::vector<uint8_t> second = readPng(file).rgb;
    ASSERT_EQ(second.size(), photo.size());
    const size_t wall = (static_cast<size_t>(1023 - 700) * 576 + static_cast<size_t>(740 * 0.75f)) * 3;
    EXPECT_GT(std::abs(photo[wall] - second[wall]) + std::abs(photo[wall + 1] - second[wall + 1]) +
                  std::abs(photo[wall + 2] - second[wall + 2]),
              30); // the room behind her changed
}

TEST_F(Photo, AFailedWriteTellsTheAppNothing) {
    const fs::path data = fs::temp_directory_path() / ("marigold-photo-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / game::kPhotoFile); // a folder where the picture should go
    start(data);
    st->tap(camera());
    EXPECT_EQ(java.count("SaveImageAndroidJNI(true)"), 0);
    EXPECT_TRUE(st->logged("the photo was not saved"));
    EXPECT_TRUE(camera()->isVisible()); // the controls come back all the same
    st.reset();
    fs::remove_all(data);
}

} // namespace
