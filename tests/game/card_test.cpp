// Level 1 as a new player plays it (design, four folds, the card into the envelope, the envelope
// into the post box), the swipe decision as a table, the pick rules and the busy phase.
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/card/card_make.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "ui/scroll_view.h"

#include <gtest/gtest.h>

namespace {

using game::decideSwipe;
using game::Swipe;
using Part = game::Card_Make::Part;

TEST(CardSwipe, DecisionTable) {
    const float T = 0.05f * 640; // 32 on a 640-wide view: exact in float, so "exactly T" is exact
    struct Case {
        const char* what;
        float dxFinger, dyFinger; // how far the finger went (y up)
        Swipe expect;
    };
    const Case cases[] = {
        {"down just over", 0, -32.5f, Swipe::Down},
        {"down exactly the threshold", 0, -32, Swipe::None},
        {"right just over", 32.5f, 0, Swipe::Right},
        {"right exactly the threshold", 32, 0, Swipe::None},
        {"left", -40, 0, Swipe::Left},
        {"up", 0, 40, Swipe::Up},
        {"diagonal down-right counts as right", 50, -50, Swipe::Right},
        {"a wiggle", 20, -20, Swipe::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decideSwipe({400, 600}, {400 + c.dxFinger, 600 + c.dyFinger}, T), c.expect) << c.what;
    EXPECT_EQ(decideSwipe({0, 100}, {0, 70}, 0.05f * 576), Swipe::Down); // 28.8 on a narrow window
}

struct Card : ::testing::Test {
    RecordingActivity java;
    stage::Stage st;
    game::Card_Make* card = nullptr;
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        game::SELECTED_CHAR = 2;
        st.run(game::Card_Make::createScene());
        card = static_cast<game::ScreenScene<game::Card_Make>*>(st.scene())->layer;
        st.frames(1);
    }
    Player player{st};
    void tapPicture(const std::string& file) { player.tapPicture(file); }
    void pick(int category, int variant) { player.pickCard(category, variant); }
    void swipe(eng::Vec2 from, eng::Vec2 to) { player.swipe(from, to); }
};

TEST_F(Card, PicksFollowTheirPairs) {
    EXPECT_EQ(card->part(Part::Background)->file(), "C_bg_11.png");
    EXPECT_FALSE(card->part(Part::Text)->isVisible());
    pick(2, 4);
    pick(1, 2);
    EXPECT_EQ(card->part(Part::Background)->file(), "C_bg_24.png");
    EXPECT_EQ(card->part(Part::Frame)->file(), "C_frame_2.png");
    pick(6, 3); // a colour before any text: text 1 in colour 3
    EXPECT_EQ(card->part(Part::Text)->file(), "C_txt_13.png");
    EXPECT_TRUE(card->part(Part::Text)->isVisible());
    pick(5, 5);
    EXPECT_EQ(card->part(Part::Text)->file(), "C_txt_53.png");
    EXPECT_GT(st.sprite("next.png")->position().x, 1000); // frame, background and text are not enough
    for (int i = 0; i < 9; ++i) tapPicture("BG_BTN.png");
    EXPECT_EQ(card->part(Part::Backdrop)->file(), "Card_BG_1.png");
}

TEST_F(Card, ANewPlayerFinishesTheLevel) {
    pick(3, 2);
    pick(4, 1);
    pick(5, 3);
    auto* next = st.sprite("next.png");
    EXPECT_NEAR(next->position().x, 700, 0.5f);

    st.tap(next);
    EXPECT_EQ(card->currentPhase(), 0); // busy while the design screen clears away
    tapPicture("Thumb_icon_1.png");      // a strip tap now changes nothing
    st.seconds(1.0f);
    EXPECT_EQ(card->currentPhase(), 2);
    EXPECT_LT(card->strip(1)->position().y, 0);

    swipe({400, 700}, {400, 640}); // down: the first fold
    EXPECT_EQ(card->folds(), 1);
    swipe({400, 600}, {400, 500}); // down again does nothing at this step
    EXPECT_EQ(card->folds(), 1);
    swipe({200, 400}, {500, 400}); // right: the second fold
    EXPECT_EQ(card->folds(), 2);
    EXPECT_EQ(card->currentPhase(), 3);

    // Dropped short, the card snaps back and the hint stays off.
    auto* foldCard = card->part(Part::FoldCard);
    st.drag(stage::Stage::centreOf(foldCard), {500, 500}, 5);
    EXPECT_NEAR(foldCard->position().x, 600, 0.5f);
    EXPECT_GT(card->part(Part::Hand)->position().x, 10000);
    st.drag(stage::Stage::centreOf(foldCard), {384, 815}, 10);
    EXPECT_EQ(card->currentPhase(), 0);
    st.seconds(1.0f);
    EXPECT_EQ(card->currentPhase(), 2);
    swipe({400, 700}, {400, 600});
    EXPECT_EQ(card->folds(), 3);
    st.seconds(1.0f);
    swipe({400, 700}, {400, 600});
    EXPECT_EQ(card->folds(), 4);
    st.seconds(2.0f);
    EXPECT_EQ(card->currentPhase(), 4);

    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 0);
    // Short of the slot nothing happens; following the hint to its end posts the envelope.
    st.drag(stage::Stage::centreOf(card->part(Part::Envelope)), {600, 525}, 12);
    EXPECT_EQ(card->currentPhase(), 4);
    EXPECT_NEAR(card->part(Part::Envelope)->position().x, 150, 0.5f);
    st.drag(stage::Stage::centreOf(card->part(Part::Envelope)), game::card::kDragEnvelope.to, 12);
    EXPECT_EQ(card->currentPhase(), 5);
    EXPECT_EQ(st.engine().store().getInt(game::unlockKey(2, 2)), 1); // written before next is tapped
    EXPECT_EQ(st.engine().store().getInt(game::unlockKey(1, 2)), 0);
    st.seconds(1.0f);
    st.tap(st.sprite("next.png"));
    EXPECT_EQ(st.sceneType(), "Ring_Make");
}

} // namespace
