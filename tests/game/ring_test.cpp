// Level 2 as a new player plays it: both ring scenes, the parts, the completing close, the unlock
// written only by the second scene, and the way out through the next button.
#include "player.h"
#include "recording_activity.h"
#include "stage.h"

#include "core/store.h"
#include "game.h"
#include "levels/ring/ring_make.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

namespace {

struct Ring : ::testing::Test {
    RecordingActivity java;
    stage::Stage st;
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
        game::SELECTED_CHAR = 2;
    }
    template <class L> L* layer() const {
        auto* s = dynamic_cast<game::ScreenScene<L>*>(st.scene());
        return s ? s->layer : nullptr;
    }
    Player player{st};
    void tapPicture(const std::string& file) { player.tapPicture(file); }
    void pick(const char* prefix, int category, int variant) { player.pickRing(prefix, category, variant); }
    bool heard(const std::string& f) {
        auto p = st.played();
        return std::find(p.begin(), p.end(), f) != p.end();
    }
};

TEST_F(Ring, BothScenesAreFinishedAndOnlyTheSecondUnlocksLevel3) {
    st.run(game::Ring_Make::createScene());
    st.frames(1);
    auto* first = layer<game::Ring_Make>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->part(1)->file(), "RS2_Use11.png");
    EXPECT_FALSE(first->part(2)->isVisible());

    pick("RS2", 1, 4); // category 1 alone never completes
    EXPECT_EQ(first->part(1)->file(), "RS2_Use14.png");
    EXPECT_TRUE(heard("magic_effect.mp3"));
    pick("RS2", 2, 3);
    EXPECT_TRUE(first->part(2)->isVisible());
    auto* next = st.sprite("next.png");
    EXPECT_GT(next->position().x, 1000); // not yet: part 3 is missing
    pick("RS2", 3, 5);
    EXPECT_EQ(first->part(3)->file(), "RS2_Use35.png");
    EXPECT_NEAR(next->position().x, 700, 0.5f);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 0); // the first ring writes no unlock

    st.tap(next);
    EXPECT_EQ(st.sceneType(), "Ring_Make_2");
    EXPECT_EQ(java.count("showInterstitial"), 0);
    st.seconds(1.0f);
    auto* second = layer<game::Ring_Make_2>();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->part(2)->isVisible()); // nothing carries over

    pick("RS1", 2, 1);
    EXPECT_EQ(second->part(2)->file(), "RS1_Use21.png");
    pick("RS1", 3, 6);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 1);
    EXPECT_EQ(st.engine().store().getInt(game::unlockKey(2, 3)), 1);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 3), 0);
}

TEST_F(Ring, ASecondCategoryTapWithinTheSecondIsIgnored) {
    st.run(game::Ring_Make::createScene());
    st.frames(1);
    tapPicture("RS2_Main2.png");
    tapPicture("RS2_Main3.png"); // the strip bar is sliding away; the latch is down
    st.seconds(1.0f);
    auto* strip3 = st.sprite("RS2_Panel31.png")->parent()->parent();
    auto* strip2 = st.sprite("RS2_Panel21.png")->parent()->parent();
    EXPECT_NEAR(strip2->position().x, 0, 0.5f);
    EXPECT_NEAR(strip3->position().x, -768, 0.5f);
    // Taps during the pause after the open reach neither close nor the back key.
    tapPicture("Thumb_Close.png");
    st.back();
    EXPECT_EQ(st.sceneType(), "Ring_Make");
}

} // namespace
