// Level 8 as a player meets it: the groom drawn from the launch look with his stored colours, the four
// categories on the two-page column, the desk and the hue slider, the tick that opens level 9, the
// four rooms and the next button to the ring exchange.
#include "dressup_fixture.h"

#include "core/store.h"
#include "game.h"
#include "levels/groom/groom_scene.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "shell/sprite_with_hue.h"
#include "ui/slider.h"

#include <gtest/gtest.h>

namespace {

using game::GroomLayer;

struct Groom : DressUpFixture<game::Boy_DressUp> {
    const eng::Sprite* layer(GroomLayer l) const { return level()->groom().layer(l); }
    float hue(GroomLayer l) const { return level()->groom().hueLayer(l)->getHue(); }
};

// Every entry starts from the launch look, whatever was picked before, but in the stored colours.
TEST_F(Groom, EveryVisitStartsFromTheLaunchLookInTheStoredColours) {
    game::BOY_BRIDGE_DRESS = 7, game::BOY_BRIDGE_SAFO = 3, game::BOY_BRIDGE_SHOES = 9, game::BOY_BRIDGE_NECKLACE = 4;
    game::B_Dress_Flag = 1.5f, game::B_Safa_Flag = 2.5f, game::B_Shoes_Flag = 0.7f;
    ASSERT_NE(enter(), nullptr);
    struct Shown {
        GroomLayer layer;
        const char* file;
        bool visible;
        float hue;
    };
    for (const Shown& e : {Shown{GroomLayer::Body, "man_character_1.png", true, -1},
                           Shown{GroomLayer::Dress, "boy_dress_1.png", true, 1.5f},
                           Shown{GroomLayer::Safa, "boy_safa_1.png", false, 2.5f},
                           Shown{GroomLayer::Shoes, "boy_shoes_1.png", false, 0.7f},
                           Shown{GroomLayer::Necklace, "boy_necklace_1.png", false, 0}}) {
        EXPECT_EQ(layer(e.layer)->file(), e.file);
        EXPECT_EQ(layer(e.layer)->isVisible(), e.visible) << e.file;
        if (e.hue >= 0) {
            EXPECT_FLOAT_EQ(hue(e.layer), e.hue) << e.file;
        }
    }
    // Shoes, dress, necklace, turban: each drawn over the one before.
    const auto& kids = level()->children();
    auto order = [&](GroomLayer l) { return std::find(kids.begin(), kids.end(), layer(l)) - kids.begin(); };
    EXPECT_LT(order(GroomLayer::Shoes), order(GroomLayer::Dress));
    EXPECT_LT(order(GroomLayer::Dress), order(GroomLayer::Necklace));
    EXPECT_LT(order(GroomLayer::Necklace), order(GroomLayer::Safa));
    EXPECT_EQ(game::BOY_BRIDGE_DRESS, 7); // the picks are kept for the ring exchange
}

TEST_F(Groom, ANewPlayerDressesTheGroomAndOpensLevel9) {
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    st.seconds(1.02f);
    EXPECT_EQ(layer(GroomLayer::Body)->file(), "man_character_2.png"); // the first blink
    st.seconds(0.25f);
    EXPECT_EQ(layer(GroomLayer::Body)->file(), "man_character_1.png");

    st.tap({65, 700}); // dress: the slider comes up at 0.2 and the dress takes it
    EXPECT_EQ(l->shownCategory(), 2);
    EXPECT_NEAR(l->slider()->position().x, 620, 0.5f);
    EXPECT_FLOAT_EQ(game::B_Dress_Flag, 0.2f);
    EXPECT_FLOAT_EQ(hue(GroomLayer::Dress), 0.2f);
    EXPECT_TRUE(st.logged("Slide Method Value St =====  0.2"));
    st.tap({710, 520});
    EXPECT_EQ(game::BOY_BRIDGE_DRESS, 2);
    EXPECT_EQ(layer(GroomLayer::Dress)->file(), "boy_dress_2.png");

    const eng::Vec2 knob = stage::Stage::centreOf(l->slider()->thumb());
    st.drag(knob, {knob.x, 512}, 8); // the low end is at the top: dragging down turns the hue on
    EXPECT_GT(game::B_Dress_Flag, 2.5f);
    EXPECT_FLOAT_EQ(hue(GroomLayer::Dress), game::B_Dress_Flag);

    st.tap({65, 520}); // turban
    st.tap({710, 700});
    EXPECT_TRUE(layer(GroomLayer::Safa)->isVisible());
    EXPECT_EQ(layer(GroomLayer::Safa)->file(), "boy_safa_1.png");
    EXPECT_EQ(game::BOY_BRIDGE_SAFO, 1);
    EXPECT_FLOAT_EQ(game::B_Safa_Flag, 0.2f);
    EXPECT_GT(game::B_Dress_Flag, 2.5f); // the dress keeps its colour

    st.tap({65, 340}); // necklace: no hue; the slider goes and the hue target stays
    EXPECT_TRUE(parked(l->slider()));
    EXPECT_EQ(l->sliderTarget(), 1);
    st.tap({710, 340});
    EXPECT_EQ(game::BOY_BRIDGE_NECKLACE, 3);
    EXPECT_TRUE(layer(GroomLayer::Necklace)->isVisible());

    for (int i = 0; i < 2; ++i) st.tap({60, 223}); // the column's second page, however often
    EXPECT_EQ(l->shownCategory(), 0);
    EXPECT_TRUE(parked(l->icon(9)));
    EXPECT_NEAR(l->icon(8)->position().y, 700, 0.5f);
    EXPECT_EQ(l->icon(8)->opacity(), 255);
    st.tap({65, 700}); // shoes
    for (int i = 0; i < 4; ++i) st.tap({709.5f, 223}); // four pages of three; the fourth tap only sounds
    EXPECT_EQ(l->desk().page(), 4);
    EXPECT_NEAR(st.sprite("boy_shoes_thumb_11.png")->position().y, 520, 0.5f);
    for (int i = 0; i < 2; ++i) st.tap({709.5f, 820});
    EXPECT_EQ(l->desk().page(), 2);
    st.tap({710, 520});
    EXPECT_EQ(game::BOY_BRIDGE_SHOES, 5);
    EXPECT_TRUE(layer(GroomLayer::Shoes)->isVisible());
    EXPECT_EQ(layer(GroomLayer::Shoes)->file(), "boy_shoes_5.png");
    st.tap({60, 820}); // back to the first page
    EXPECT_NEAR(l->icon(2)->position().y, 700, 0.5f);
    EXPECT_TRUE(parked(l->icon(8)));

    st.tap({700, 60}); // the tick: finished, and the same tap does not leave
    EXPECT_TRUE(l->isFinished());
    EXPECT_EQ(st.sceneType(), "Boy_DressUp");
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 9), 1);
    EXPECT_EQ(st.engine().store().getInt(game::unlockKey(2, 9)), 1);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 9), 0);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(3, 9), 0);
    EXPECT_TRUE(parked(l->icon(2)));
    st.tap({65, 700}); // the tools are gone
    EXPECT_EQ(game::BOY_BRIDGE_DRESS, 2);

    for (int n : {2, 3, 4, 1, 2}) {
        st.tap({700, 180});
        EXPECT_EQ(l->backgroundShown(), n);
        EXPECT_NE(st.sprite("Boy_Dressup_bg_" + std::to_string(n) + ".png"), nullptr);
    }

    st.tap({700, 60}); // next: the full-screen advert, then the ring exchange
    EXPECT_EQ(java.count("showInterstitial"), 1);
    st.settle();
    EXPECT_EQ(st.sceneType(), "Ring_Wear");
}

// A pick puts its layer's hue back to 0.2 even after the slider moved, and the necklace's pick leaves
// the slider and every angle alone.
TEST_F(Groom, APickStartsItsColourAgainAndTheNecklaceHasNone) {
    game::B_Shoes_Flag = 3.0f;
    auto* l = enter();
    ASSERT_NE(l, nullptr);
    st.tap({60, 223});
    st.tap({65, 700}); // shoes: the stored angle comes up on the slider
    EXPECT_FLOAT_EQ(l->slider()->value(), 3.0f);
    st.tap({710, 340});
    EXPECT_FLOAT_EQ(game::B_Shoes_Flag, 0.2f);
    EXPECT_FLOAT_EQ(hue(GroomLayer::Shoes), 0.2f);
    st.tap({60, 820});
    st.tap({65, 340}); // necklace
    st.tap({710, 700});
    EXPECT_EQ(game::BOY_BRIDGE_NECKLACE, 1);
    EXPECT_FLOAT_EQ(game::B_Shoes_Flag, 0.2f);
    EXPECT_FLOAT_EQ(game::B_Safa_Flag, 0.0f);
    EXPECT_FLOAT_EQ(game::B_Dress_Flag, 0.0f);
}

} // namespace

namespace {

// The level map's eighth and ninth cards open the groom dress-up and the ring exchange for a bride who
// has reached them, through the map's 1.0 s fade; the back key leads to the map again.
TEST(LevelMap, CardsEightAndNineOpenTheGroomAndTheRings) {
    RecordingActivity java;
    game::resetToLaunchValues();
    game::registerScenes();
    stage::Stage st;
    Player player{st};
    game::SELECTED_CHAR = 2;
    game::CHAR_UNLOCK_LVL(2, 8) = game::CHAR_UNLOCK_LVL(2, 9) = 1;
    for (const auto& [card, scene] : {std::pair{8, "Boy_DressUp"}, std::pair{9, "Ring_Wear"}}) {
        ASSERT_TRUE(st.runScene("Level_Screen"));
        st.seconds(0.5f);
        for (int page = 1; page < card; ++page) {
            player.tapPicture("next.png");
            st.seconds(1.2f);
        }
        player.tapPicture("LS_lvl_" + std::to_string(card) + ".png");
        st.seconds(0.5f);
        EXPECT_TRUE(st.engine().director().isTransitioning()); // a one-second fade
        st.seconds(1.0f);
        EXPECT_EQ(st.sceneType(), scene);
        st.back();
        st.seconds(1.0f);
        EXPECT_EQ(st.sceneType(), "Level_Screen");
    }
}

} // namespace
