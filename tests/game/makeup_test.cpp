// Level 6 as a player meets it: the face made up in any order, the picks in the shared look with
// their hues, the hue slider's odd but kept behaviour, the shelf's pause, the blink and the way out.
#include "player.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/makeup/makeup_scene.h"
#include "levels/makeup/paging.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "ui/slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using game::MakeUpScene;
using Cat = game::makeup::Cat;
using Face = game::makeup::Face;
namespace mk = game::makeup;

// The shared look, hues and unlocks are globals that outlive a test, so SetUp puts them back to
// launch values. Entering the studio is left to each test, because several must set a global such
// as MUSIC or SELECTED_CHAR after the reset and before the scene is built.
struct Makeup : ::testing::Test {
    stage::Stage st;
    Player player{st};
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
    }
    // The level is a layer inside a ScreenScene wrapper, so the cast goes to the wrapper and the
    // layer is handed back. EXPECT_NE doesn't stop the function: a scene of another type is
    // reported and then dereferenced as null.
    MakeUpScene& enter() {
        st.run(MakeUpScene::createScene());
        st.frames(1);
        auto* s = dynamic_cast<game::ScreenScene<MakeUpScene>*>(st.scene());
        EXPECT_NE(s, nullptr);
        return *s->layer;
    }
    // Looks the layer up again from the running scene. Needed after a restart, when the reference
    // from enter() belongs to the scene that was replaced.
    MakeUpScene& studio() { return *dynamic_cast<game::ScreenScene<MakeUpScene>*>(st.scene())->layer; }
    void pick(Cat k, int n) { player.makeUp(studio(), k, n); }
    // Holds for nodes sent beyond x 100000. The hue slider waits at {5000, 5000}, which this
    // doesn't count as parked, so its tests compare the position itself.
    bool parked(const eng::Node* n) const { return n->position().x > 100000; }
};

// The eight categories that finish the level. Hair, eyes, eyelash and eyebrow are the other four
// and don't count towards it.
constexpr Cat kRequired[] = {Cat::lips,     Cat::eyeShadow, Cat::necklace, Cat::blush,
                             Cat::earrings, Cat::bindi,     Cat::noseRing, Cat::foreheadJewel};

// Every order finishes on the eighth required pick, for the bride who plays, and for her alone.
TEST_F(Makeup, TheEighthRequiredPickInAnyOrderBringsTheNextButtonAndOpensLevel7) {
    // One order per bride, taken as orders[bride - 1]. Each row holds all eight required
    // categories and must end on one of them, since the button is expected to be parked before
    // every pick in the row. The first row adds hair, the third all four optional categories.
    const std::vector<std::vector<Cat>> orders = {
        {Cat::hair, Cat::eyeShadow, Cat::blush, Cat::lips, Cat::earrings, Cat::necklace, Cat::bindi, Cat::noseRing,
         Cat::foreheadJewel}, // the play script
        {Cat::foreheadJewel, Cat::noseRing, Cat::bindi, Cat::necklace, Cat::earrings, Cat::lips, Cat::blush,
         Cat::eyeShadow},
        {Cat::hair, Cat::eyes, Cat::eyeShadow, Cat::eyelash, Cat::eyebrow, Cat::blush, Cat::lips, Cat::earrings,
         Cat::necklace, Cat::bindi, Cat::noseRing, Cat::foreheadJewel},
    };
    for (int bride = 1; bride <= 3; ++bride) {
        SCOPED_TRACE(bride);
        game::resetToLaunchValues();
        game::SELECTED_CHAR = bride;
        stage::Stage fresh; // each bride on a store of her own
        Player p{fresh};
        fresh.run(MakeUpScene::createScene());
        fresh.frames(1);
        MakeUpScene& s = *dynamic_cast<game::ScreenScene<MakeUpScene>*>(fresh.scene())->layer;
        int required = 0;
        // The checks stand before the pick, so they cover the state after zero to seven required
        // picks; the state after the eighth is checked below the loop.
        for (Cat k : orders[bride - 1]) {
            EXPECT_TRUE(parked(s.done()));
            EXPECT_EQ(game::CHAR_UNLOCK_LVL(bride, 7), 0);
            EXPECT_EQ(fresh.engine().store().getInt(game::unlockKey(bride, 7)), 0);
            p.makeUp(s, k, 2);
            // Adds one when the category is in kRequired. The count of 8 after the loop guards the
            // table above: a row that misses or repeats a required category stops the test.
            for (Cat r : kRequired) required += r == k;
        }
        ASSERT_EQ(required, 8);
        EXPECT_EQ(stage::Stage::centreOf(s.done()), (eng::Vec2{600, 850}));
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(bride, 7), 1);
        EXPECT_EQ(fresh.engine().store().getInt(game::unlockKey(bride, 7)), 1);
        for (int other = 1; other <= 3; ++other)
            if (other != bride) {
                EXPECT_EQ(game::CHAR_UNLOCK_LVL(other, 7), 0);
                EXPECT_EQ(fresh.engine().store().getInt(game::unlockKey(other, 7)), 0);
            }
        // The stored value is already 1 and stays 1, so only the flush count can show that the
        // unlock was written again.
        const int flushes = fresh.engine().store().flushCount();
        p.makeUp(s, Cat::lips, 3); // a required pick after the end writes the unlock again
        EXPECT_GT(fresh.engine().store().flushCount(), flushes);
    }
}

TEST_F(Makeup, TheOptionalCategoriesAloneNeverFinish) {
    MakeUpScene& s = enter();
    for (Cat k : {Cat::hair, Cat::eyes, Cat::eyelash, Cat::eyebrow}) pick(k, 4);
    EXPECT_TRUE(parked(s.done()));
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 7), 0);
}

// A pick lands on the face and in the shared look: (category, down presses, slot) -> variant.
TEST_F(Makeup, APickShowsItsPictureAndGoesIntoTheSharedLook) {
    // The slot counts from 0 and a desk page holds three, so variant = presses * 3 + slot + 1.
    // Hair with 3 presses and slot 2 gives 3 * 3 + 2 + 1 = 12.
    struct Case {
        Cat k;
        int presses, slot;
        int* look;
        int variant;
        const char* picture;
    };
    const Case cases[] = {
        {Cat::lips, 1, 1, &game::BRIDGE_LIPS, 5, "makeup_lips_5.png"},
        {Cat::hair, 3, 2, &game::BRIDGE_HAIR, 12, "makeup_hair_12.png"},
        {Cat::necklace, 4, 2, &game::BRIDGE_NECKLACE, 15, "makeup_necklace_15.png"},
        {Cat::eyebrow, 2, 0, &game::BRIDGE_EYEBROW, 7, "makeup_eyebrow_7.png"},
        {Cat::blush, 0, 2, &game::BRIDGE_BLUZER, 3, "makeup_blush_3.png"},
        {Cat::bindi, 3, 0, &game::BRIDGE_BINDI, 10, "makeup_bindi_10.png"},
    };
    MakeUpScene& s = enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.k));
        // Picking variant 1 leaves the desk on its first page, which the press count relies on. No
        // case expects variant 1, so this opening pick can't satisfy the checks by itself.
        player.makeUp(s, c.k, 1); // opens the category; variant 1 is picked on the way
        for (int d = 0; d < c.presses; ++d) st.tap({float(mk::kDeskArrowX), mk::kDeskDownY});
        st.tap(mk::kSlots[c.slot]);
        eng::Sprite* layer = s.face(mk::row(c.k).layer);
        EXPECT_EQ(*c.look, c.variant);
        EXPECT_EQ(layer->file(), c.picture);
        EXPECT_TRUE(layer->isVisible());
    }
}

TEST_F(Makeup, HairAndBindiPageToTwelveAndTheOthersToFifteen) {
    MakeUpScene& s = enter();
    st.tap(mk::row(Cat::hair).deskAt);
    // Twelve variants at three to a page make pages 0 to 3. Three presses reach the last one and
    // the fourth must change nothing.
    for (int d = 0; d < 4; ++d) st.tap({float(mk::kDeskArrowX), mk::kDeskDownY});
    EXPECT_EQ(s.shownThumbPage(), 3);
    EXPECT_EQ(s.deskArrow(true)->opacity(), mk::kDim);
    EXPECT_EQ(stage::Stage::centreOf(s.thumb(Cat::hair, 12)), mk::kSlots[2]);
    // Variant 13 has a thumbnail node too, but no hair page brings it in, so it has to stay out of
    // sight.
    EXPECT_TRUE(parked(s.thumb(Cat::hair, 13)));
    st.tap(mk::row(Cat::eyes).deskAt);
    // Hair was left on page 3; opening another category starts its desk at page 0 again.
    EXPECT_EQ(s.shownThumbPage(), 0);
    EXPECT_EQ(s.deskArrow(false)->opacity(), mk::kDim);
    // Fifteen variants make pages 0 to 4, so the fifth press is the one that has to hold at the
    // end.
    for (int d = 0; d < 5; ++d) st.tap({float(mk::kDeskArrowX), mk::kDeskDownY});
    EXPECT_EQ(s.shownThumbPage(), 4);
    EXPECT_EQ(stage::Stage::centreOf(s.thumb(Cat::eyes, 15)), mk::kSlots[2]);
    EXPECT_TRUE(parked(s.thumb(Cat::hair, 12)));
}

// An eyelash pick while the eyes are shut does nothing; once they open it swaps both lash layers.
TEST_F(Makeup, AnEyelashPickWaitsForOpenEyes) {
    MakeUpScene& s = enter();
    st.seconds(1.2f);
    // The eyelash desk is on the third shelf page, two slides away. Each wait of 1.1 s outlasts a
    // slide, during which desks ignore touches.
    st.tap({mk::kShelfNextAt});
    st.seconds(1.1f);
    st.tap({mk::kShelfNextAt});
    st.seconds(1.1f);
    st.tap(mk::row(Cat::eyelash).deskAt);
    while (!s.closed()) st.frames(1);
    st.tap(mk::kSlots[1]);
    // 5 is the lash picture the level starts with, so finding it on the face and in the look shows
    // that the tap for variant 2 was dropped, not kept for later.
    EXPECT_EQ(s.face(Face::eyelashLayer)->file(), "makeup_eyelash_5.png");
    EXPECT_EQ(game::BRIDGE_EYELASH, 5);
    while (s.closed()) st.frames(1);
    st.tap(mk::kSlots[1]);
    EXPECT_EQ(s.face(Face::eyelashLayer)->file(), "makeup_eyelash_2.png");
    EXPECT_EQ(s.face(Face::closedEyelash)->file(), "makeup_close_eyelash_2.png");
    EXPECT_EQ(game::BRIDGE_EYELASH, 2);
}

TEST_F(Makeup, TheHueSliderStartsEachCategoryAtItsAngleAndEachPickBackAt02) {
    game::hatFlagColor = game::bracelateColorFlag = game::HairFlagcolor = 3.0f; // an earlier visit's hues
    MakeUpScene& s = enter();
    // Three of the five angles were set to 3.0 above; entering must clear all five, or an old hue
    // would come up on the slider.
    for (float* a : {&game::hatFlagColor, &game::TiaraFlagColor, &game::DrawmaskGlagColor, &game::bracelateColorFlag,
                     &game::HairFlagcolor})
        EXPECT_EQ(*a, 0.0f);
    eng::ui::Slider* slider = s.slider();

    for (int p = 0; p < 3; ++p) {
        st.tap(mk::kShelfNextAt);
        st.seconds(1.1f);
    }
    st.tap(mk::row(Cat::lips).deskAt);
    EXPECT_FLOAT_EQ(game::bracelateColorFlag, 0.2f); // 0 set by code is clamped, and reported
    // The mode tells which hue the slider drives: 4 for lips, 1 for eyes, and 0 when it drives
    // none.
    EXPECT_EQ(s.mode(), 4);
    EXPECT_EQ(slider->position(), (eng::Vec2{100, 512}));
    // Dragging down raises the angle. The finger ends well below the track, so the value stops at
    // the top of the range, 6.5.
    st.drag({80, 600}, {80, 40}, 12); // past the bottom end
    EXPECT_FLOAT_EQ(game::bracelateColorFlag, 6.5f);
    auto* lips = static_cast<game::SpriteWithHue*>(s.face(Face::lipsLayer));
    EXPECT_FLOAT_EQ(lips->getHue(), 6.5f);
    // A pick has to reset three things together: the shared angle, the hue of the layer and the
    // slider. The three checks below take them one by one.
    st.tap(mk::kSlots[0]);
    EXPECT_FLOAT_EQ(game::bracelateColorFlag, 0.2f);
    EXPECT_FLOAT_EQ(lips->getHue(), 0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_TRUE(st.logged("Slide Method Value St =====  0.200000"));

    // The slider already holds 0.2: setting 0.2 again still recolours the eyes and stores their angle.
    for (int p = 0; p < 3; ++p) {
        st.tap(mk::kShelfPrevAt);
        st.seconds(1.1f);
    }
    EXPECT_EQ(s.mode(), 0);
    st.tap(mk::row(Cat::eyes).deskAt);
    // Entry left this angle at 0 and the slider stood at 0.2 already. A slider that reported only
    // changed values would leave the 0 here and the eyes without their tint.
    EXPECT_FLOAT_EQ(game::hatFlagColor, 0.2f);
    EXPECT_EQ(s.mode(), 1);

    // A category without hue takes the slider out and leaves its value.
    st.drag({80, 600}, {80, 500}, 4);
    // Read after the drag has moved the slider, so a later reset to 0.2 would show in the last
    // check.
    const float held = slider->value();
    st.tap(mk::kShelfNextAt);
    st.seconds(1.1f);
    st.tap(mk::kShelfNextAt);
    st.seconds(1.1f);
    st.tap(mk::row(Cat::eyebrow).deskAt);
    EXPECT_EQ(s.mode(), 0);
    EXPECT_EQ(slider->position(), (eng::Vec2{5000, 5000}));
    EXPECT_FLOAT_EQ(slider->value(), held);
}

TEST_F(Makeup, TheShelfPagesThereAndBackAndIgnoresTouchesWhileItSlides) {
    MakeUpScene& s = enter();
    // Seven pages, 0 to 6, so six slides reach the last one.
    for (int p = 0; p < 6; ++p) {
        st.tap(mk::kShelfNextAt);
        st.seconds(1.1f);
    }
    EXPECT_EQ(s.page(), 6);
    EXPECT_EQ(s.shelfArrow(true)->opacity(), mk::kDim);
    st.tap(mk::row(Cat::foreheadJewel).deskAt);
    st.tap(mk::kShelfNextAt); // forward on the last page: no slide, no pause, the desk stays open
    EXPECT_EQ(s.page(), 6);
    EXPECT_EQ(s.openCategory(), int(Cat::foreheadJewel));
    EXPECT_FALSE(parked(s.sideBoard()));

    for (int p = 0; p < 6; ++p) {
        st.tap(mk::kShelfPrevAt);
        st.seconds(1.1f);
    }
    EXPECT_EQ(s.page(), 0);
    // Unlike the tap on the last page, a real slide closes the open category, so nothing is open
    // once the shelf is back at the start.
    EXPECT_EQ(s.openCategory(), 0);
    EXPECT_EQ(s.shelfArrow(false)->opacity(), mk::kDim);
    // Paging back sends desks out to the right. At page 0 its own desks stand at their design
    // places and those of later pages wait at kRightWait, each keeping its own height.
    for (const mk::CategoryRow& r : mk::kCategoryRows) {
        const eng::Vec2 at = s.desk(r.k)->position();
        if (r.page == 0)
            EXPECT_EQ(at, r.deskAt);
        else
            EXPECT_EQ(at, (eng::Vec2{mk::kRightWait, r.deskAt.y}));
    }
    EXPECT_FLOAT_EQ(s.shelfArrow(false)->scaleX(), 1.0f);

    // Half a second into a slide the desks do not answer, the fold-out does.
    st.tap(mk::kShelfNextAt);
    // 0.5 s falls inside the slide. Together with the 0.6 s after the fold-out tap it makes 1.1 s,
    // so the same desk tap that was ignored here is answered at the end.
    st.seconds(0.5f);
    st.tap(mk::row(Cat::eyeShadow).deskAt);
    EXPECT_EQ(s.openCategory(), 0);
    st.tap({74, 812});
    st.seconds(0.6f);
    EXPECT_TRUE(st.logged("tag=1"));
    st.tap(mk::row(Cat::eyeShadow).deskAt);
    EXPECT_EQ(s.openCategory(), int(Cat::eyeShadow));
}

// With the sound off the same things happen in silence, and no random number is drawn.
TEST_F(Makeup, WithTheSoundOffNothingPlaysAndNoPraiseIsDrawn) {
    game::MUSIC = 0;
    // 77 is a marker: it survives only if no voice is started and stored over it.
    game::VocalSound = 77;
    MakeUpScene& s = enter();
    int draws = 0;
    // Replaces the source of random numbers with a counter, so a count still at 0 proves that none
    // was asked for, which silence alone would not.
    s.drawPraiseFrom([&draws] { return uint32_t(++draws); });
    st.clearSounds();
    pick(Cat::hair, 2);
    pick(Cat::eyes, 4);
    pick(Cat::eyeShadow, 1);
    EXPECT_TRUE(st.played().empty());
    EXPECT_EQ(game::VocalSound, 77u);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(game::BRIDGE_HAIR, 2);
    EXPECT_EQ(game::BRIDGE_EYES, 4);
    EXPECT_TRUE(s.isDone(Cat::eyeShadow));
    EXPECT_FLOAT_EQ(game::TiaraFlagColor, 0.2f);
}

TEST_F(Makeup, WithTheSoundOnADeskTapSpeaksAndAPickSoundsAndMayBePraised) {
    MakeUpScene& s = enter();
    int draws = 0;
    s.drawPraiseFrom([&draws] { return uint32_t(draws++); }); // n = 1, 2, ... 21, 1, ...
    st.clearSounds();
    st.tap(mk::row(Cat::eyes).deskAt);
    const auto tap = st.played();
    // The order matters as well: the spoken name of the tool comes before the two tap sounds.
    EXPECT_EQ(tap, (std::vector<std::string>{"Tool_Eyes_Sound.mp3", "Tap_Sound.mp3", "Click_3.mp3"}));
    int praised = 0;
    // 42 picks are two full rounds of the 21 possible draws, hence 2 * 7 = 14 praises below. The
    // slot cycles through the three thumbnails of the first page, and the sounds are cleared
    // before each tap so that no praise is counted twice.
    for (int n = 0; n < 42; ++n) {
        st.clearSounds();
        st.tap(mk::kSlots[n % 3]);
        const auto p = st.played();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front(), "ItemSelection.mp3");
        for (const mk::Praise& praise : mk::kPraise) praised += std::count(p.begin(), p.end(), praise.file);
    }
    EXPECT_EQ(draws, 42);
    EXPECT_EQ(praised, 14); // seven of every twenty-one draws say something
}

TEST_F(Makeup, EveryEntryStartsFromTheFirstPicturesAndKeepsTheLook) {
    game::SELECTED_CHAR = 2;
    enter();
    pick(Cat::lips, 6);
    pick(Cat::necklace, 3);
    // The restart builds a new scene, so the layer has to be fetched again with studio() before it
    // is looked at.
    st.tap({74, 812}); // the fold-out, then restart
    st.seconds(0.6f);
    st.tap({74, 452});
    st.seconds(1.0f);
    ASSERT_EQ(st.sceneType(), "MakeUpScene");
    MakeUpScene& s = studio();
    // The look still holds lips 6 and necklace 3, but the face is built from the first pictures
    // and not from the look. Only the hue angle goes back to 0, from the 0.2 that the lips pick
    // stored.
    EXPECT_EQ(s.face(Face::lipsLayer)->file(), "spa_lips.png");
    EXPECT_FALSE(s.face(Face::necklaceLayer)->isVisible());
    EXPECT_EQ(s.face(Face::eyelashLayer)->file(), "makeup_eyelash_5.png");
    EXPECT_EQ(s.character()->file(), "spa_char_2.png");
    EXPECT_EQ(s.face(Face::closedEyes)->file(), "spa_close_2.png");
    EXPECT_EQ(game::BRIDGE_LIPS, 6);
    EXPECT_EQ(game::BRIDGE_NECKLACE, 3);
    EXPECT_EQ(game::bracelateColorFlag, 0.0f);
}

TEST_F(Makeup, TheEyesBlinkShutForThreeTenthsOfASecond) {
    MakeUpScene& s = enter();
    // The brows drop one unit with the lids while the whole face bobs.
    auto browsDrop = [&s] {
        // Taking the height of the character's box away cancels the bob, which moves face and
        // brows alike, and leaves just the movement of the brows.
        return s.face(Face::eyebrowLayer)->boundingBox().origin.y - s.character()->boundingBox().origin.y;
    };
    // The samples fall about 0.4, 0.6, 0.9 and 3.9 s after entry: open, shut, open, shut again.
    // Changing the blink's timing means moving these waits too.
    st.seconds(0.4f);
    const float open = browsDrop();
    st.seconds(0.2f);
    EXPECT_NEAR(browsDrop() - open, -1.0f, 0.01f);
    EXPECT_TRUE(s.closed());
    // The eye shadow changes its drawing order with the lids: z 2 while they are shut, back to 1
    // when they open.
    EXPECT_EQ(s.face(Face::eyeShadowLayer)->z(), 2);
    EXPECT_TRUE(s.face(Face::closedEyes)->isVisible());
    EXPECT_FALSE(s.face(Face::eyeWhite)->isVisible());
    st.seconds(0.3f);
    EXPECT_FALSE(s.closed());
    EXPECT_NEAR(browsDrop() - open, 0.0f, 0.01f);
    EXPECT_EQ(s.face(Face::eyeShadowLayer)->z(), 1);
    EXPECT_TRUE(s.face(Face::eyesLayer)->isVisible());
    st.seconds(3.0f);
    EXPECT_TRUE(s.closed());
}

// The stars fly from the touched thumbnail and end themselves; the sparkles end by themselves too,
// so taps never pile effects up.
TEST_F(Makeup, EffectsEndByThemselves) {
    MakeUpScene& s = enter();
    // Effects are children of the level, so one that failed to remove itself would leave the count
    // higher. The picks also open a desk and bring in the slider, which must therefore move
    // existing nodes and not add any.
    const size_t before = s.children().size();
    for (int n = 0; n < 4; ++n) pick(Cat::eyes, 1 + n);
    st.seconds(2.0f);
    EXPECT_EQ(s.children().size(), before);
}

TEST_F(Makeup, TheNextButtonLeadsToTheBrideDressUp) {
    MakeUpScene& s = enter();
    for (Cat k : kRequired) pick(k, 1);
    st.clearSounds();
    st.tap(s.done());
    EXPECT_EQ(st.played(), (std::vector<std::string>{"Click_1.mp3"}));
    // The outcome depends on whether the next scene is registered. If it isn't, the tap only logs
    // a line and the player stays in the studio.
    if (game::sceneExists(game::SceneId::DressUpScene)) {
        st.seconds(0.6f);
        EXPECT_EQ(st.sceneType(), "DressUpScene");
    } else {
        EXPECT_TRUE(st.logged("DressUpScene is not built yet"));
        EXPECT_EQ(st.sceneType(), "MakeUpScene");
    }
}

// On a narrow screen the shelf arrows end with one uniform scale and the desks keep their design places.
TEST(MakeupNarrow, ShelfArrowsEndWithOneUniformScaleAndDesksFollowTheWidth) {
    game::resetToLaunchValues();
    game::registerScenes();
    // 576 of the 768 design units gives a width scale of 0.75, while the height scale stays 1. The
    // arrow ends on their mean, 0.875, on both axes; the desk's design x of 350 becomes 262.5.
    stage::Stage st({.width = 576, .height = 1024});
    st.run(MakeUpScene::createScene());
    st.frames(1);
    auto& s = *dynamic_cast<game::ScreenScene<MakeUpScene>*>(st.scene())->layer;
    st.tap(stage::Stage::centreOf(s.shelfArrow(true)));
    st.seconds(1.1f);
    EXPECT_FLOAT_EQ(s.shelfArrow(true)->scaleX(), (0.75f + 1.0f) / 2);
    EXPECT_FLOAT_EQ(s.shelfArrow(true)->scaleY(), (0.75f + 1.0f) / 2);
    EXPECT_FLOAT_EQ(s.desk(Cat::eyeShadow)->position().x, 350 * 0.75f);
}

// The shared hue layer: a tint goes into the shared angle, and a layer built later draws with it.
TEST_F(Makeup, AHueLayerWritesItsAngleAndALaterLayerDrawsWithIt) {
    auto lips = game::SpriteWithHue::create("makeup_lips_3.png");
    // HueLayer is given a plain pointer to the sprite and one to the shared angle. The sprite is
    // held by the local variable, which outlives it here.
    const game::HueLayer first{lips.get(), &game::bracelateColorFlag};
    first.tint(2.5f);
    EXPECT_FLOAT_EQ(game::bracelateColorFlag, 2.5f);
    auto later = game::SpriteWithHue::create("makeup_lips_3.png");
    const game::HueLayer again{later.get(), &game::bracelateColorFlag};
    // Nothing is passed in: the angle comes from the shared variable that the first layer wrote,
    // which is how a hue reaches a sprite built later.
    again.tintFromLook();
    EXPECT_FLOAT_EQ(later->getHue(), 2.5f);
    EXPECT_EQ(later->matrix(), game::hueMatrix(2.5f));
}

// The shelf's paging rule.
TEST(MakeupPaging, TheEndsHoldAndTheArrowsDimAtThem) {
    using mk::Arrow;
    // The expected step lists the new page, whether it moved, then what happens to the back and
    // ahead arrows. Keep means the arrow is left as it is. From page 5 of 7, +1 gives page 6 and
    // dims the ahead arrow; from page 6, -1 gives page 5 and brightens it again.
    struct Case {
        int page, delta, pages;
        mk::PageStep expect;
    };
    const Case cases[] = {
        {0, -1, 7, {0, false, Arrow::Keep, Arrow::Keep}}, {0, +1, 7, {1, true, Arrow::Bright, Arrow::Keep}},
        {5, +1, 7, {6, true, Arrow::Keep, Arrow::Dim}},   {6, +1, 7, {6, false, Arrow::Keep, Arrow::Keep}},
        {6, -1, 7, {5, true, Arrow::Keep, Arrow::Bright}}, {1, -1, 7, {0, true, Arrow::Dim, Arrow::Keep}},
        {2, +1, 4, {3, true, Arrow::Keep, Arrow::Dim}},   {3, -1, 4, {2, true, Arrow::Keep, Arrow::Bright}},
        {3, +1, 4, {3, false, Arrow::Keep, Arrow::Keep}}, {2, +1, 7, {3, true, Arrow::Keep, Arrow::Keep}},
    };
    for (const Case& c : cases) {
        const mk::PageStep s = mk::stepPage(c.page, c.delta, c.pages);
        // On a failure the message prints page and delta with nothing between them: "51" is page 5
        // with +1, "0-1" is page 0 with -1.
        EXPECT_EQ(s.page, c.expect.page) << c.page << c.delta;
        EXPECT_EQ(s.moved, c.expect.moved) << c.page << c.delta;
        EXPECT_EQ(s.back, c.expect.back) << c.page << c.delta;
        EXPECT_EQ(s.ahead, c.expect.ahead) << c.page << c.delta;
    }
}

} // namespace
