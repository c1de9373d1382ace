// The paged thumbnail desk on a bench screen: pages at their slots, the rest waiting, arrows lit by
// the page, picks in variant order, and the two ways a desk is laid out (a side desk that jumps and
// parks far off, a bottom row that rises and sinks in place).
#include "stage.h"

#include "levels/common/thumb_desk.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::array<eng::Vec2, 3> kSideSlots{{{710, 700}, {710, 520}, {710, 340}}};
constexpr std::array<eng::Vec2, 3> kRowSlots{{{180, 80}, {384, 80}, {588, 80}}};
constexpr game::DeskFrame kSideFrame{{710, 522}, {1200, 522}, {710, 830}, {1200, 830}, {710, 210}, {1200, 210}};

// Jumps, parks far off, dims its arrows at once, a click on every page.
constexpr game::ThumbDeskSetup kSide{kSideSlots, game::DeskWaiting::Parked, {50000, 50000}, 0, 0, 255, 100, 0,
                                     "Click_3.mp3", false, 10, &kSideFrame};
// Rises from below its slots in 0.5 s, fades its arrows, a bell on the first page only.
constexpr game::ThumbDeskSetup kRow{kRowSlots, game::DeskWaiting::BelowSlot, {0, -120}, 0.5f, 0.5f, 255, 0, 0.5f,
                                    "Bell.mp3", true, 10, nullptr};

// Two categories of six pictures; the second shows only five (two pages of three, the last short).
constexpr std::array<game::DeskCategory, 2> kCategories{{{"RS2_Panel1%d.png", 6, 6}, {"RS2_Panel2%d.png", 6, 5}}};

const game::ThumbDeskSetup* benchSetup = &kSide;

struct DeskBench : game::Screen {
    static constexpr const char* kName = "DeskBench";
    DeskBench() {
        board = addSprite("dressup_side_pnl.png", {1200, 522}, 5);
        prev = addSprite("dressup_up.png", {1200, 830}, 20);
        next = addSprite("dressup_down.png", {1200, 210}, 20);
        desk.emplace(*this, DesignScale, *benchSetup, kCategories, game::DeskParts{board, prev, next},
                     [this](int k, int v) { picks.emplace_back(k, v); });
    }
    eng::Sprite *board, *prev, *next;
    std::optional<game::ThumbDesk> desk;
    std::vector<std::pair<int, int>> picks;
};

struct Desk : ::testing::Test {
    stage::Stage st;
    DeskBench* bench = nullptr;
    void start(const game::ThumbDeskSetup& setup) {
        benchSetup = &setup;
        auto scene = std::make_unique<game::ScreenScene<DeskBench>>();
        bench = scene->layer;
        st.run(std::move(scene));
        st.frames(1);
    }
    game::ThumbDesk& desk() { return *bench->desk; }
    eng::Vec2 at(int k, int v) { return desk().thumb(k, v)->position(); }
    static void near(eng::Vec2 a, eng::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
};

TEST_F(Desk, APageStandsAtTheSlotsAndEverythingElseWaits) {
    start(kSide);
    desk().open(2);
    EXPECT_EQ(desk().category(), 2);
    EXPECT_EQ(desk().page(), 1);
    for (int v = 1; v <= 3; ++v) near(at(2, v), kSideSlots[v - 1]);
    for (int v = 4; v <= 6; ++v) near(at(2, v), {50000, 50000});
    for (int v = 1; v <= 6; ++v) near(at(1, v), {50000, 50000});
    near(bench->board->position(), {710, 522});
    near(bench->next->position(), {710, 210});
    EXPECT_EQ(bench->prev->opacity(), 100);
    EXPECT_EQ(bench->next->opacity(), 255);

    // Page 2 of the second category is short: variants 4 and 5; the sixth is made but never shown.
    ASSERT_TRUE(desk().next());
    EXPECT_EQ(desk().pages(2), 2);
    near(at(2, 4), kSideSlots[0]);
    near(at(2, 5), kSideSlots[1]);
    near(at(2, 6), {50000, 50000});
    near(at(2, 1), {50000, 50000});
    EXPECT_EQ(bench->prev->opacity(), 255);
    EXPECT_EQ(bench->next->opacity(), 100);
    EXPECT_FALSE(desk().next());
    EXPECT_EQ(desk().page(), 2);

    // Another category replaces the open one, on its first page.
    desk().open(1);
    near(at(2, 4), {50000, 50000});
    near(at(1, 1), kSideSlots[0]);
    EXPECT_EQ(bench->prev->opacity(), 100);
    EXPECT_TRUE(desk().next());
    EXPECT_TRUE(desk().prev());
    EXPECT_FALSE(desk().prev());

    desk().slideOut();
    EXPECT_EQ(desk().page(), 0);
    near(bench->board->position(), {1200, 522});
    near(at(1, 1), kSideSlots[0]); // the scene parks the thumbnails itself
    desk().parkAll();
    near(at(1, 1), {50000, 50000});
}

TEST_F(Desk, ATapPicksTheFirstThumbnailOfTheOpenCategoryUnderIt) {
    start(kSide);
    EXPECT_FALSE(desk().pick({710, 520})); // nothing open
    desk().open(1);
    desk().next();
    bench->picks.clear();
    EXPECT_TRUE(desk().pick({710, 520}));
    EXPECT_FALSE(desk().pick({400, 520}));
    ASSERT_EQ(bench->picks.size(), 1u);
    EXPECT_EQ(bench->picks[0], std::make_pair(1, 5));

    // Two thumbnails over one point: the lower variant wins, and a hidden one is hit like any other.
    desk().thumb(1, 2)->setPosition(710, 520);
    desk().thumb(1, 2)->setVisible(false);
    desk().pick({710, 520});
    EXPECT_EQ(bench->picks.back(), std::make_pair(1, 2));

    desk().clearCategory();
    EXPECT_FALSE(desk().pick({710, 700}));
}

TEST_F(Desk, ABottomRowRisesFromBelowItsSlotsAndSinksBack) {
    start(kRow);
    for (int v = 1; v <= 6; ++v) near(at(1, v), {kRowSlots[(v - 1) % 3].x, -120});
    st.clearSounds();
    desk().open(1);
    near(at(1, 1), {180, -120}); // a move, seen from the next frame on
    st.seconds(0.25f);
    EXPECT_GT(at(1, 1).y, -60);
    EXPECT_LT(at(1, 1).y, 40);
    EXPECT_FALSE(desk().pick({180, 80}));
    st.seconds(0.3f);
    near(at(1, 1), kRowSlots[0]);
    EXPECT_TRUE(desk().pick({180, 80}));
    EXPECT_EQ(bench->prev->opacity(), 0);
    EXPECT_EQ(bench->next->opacity(), 255);

    // Page 2 rises; page 1 drops below at once; only page 1 rang.
    desk().next();
    near(at(1, 1), {180, -120});
    st.seconds(0.6f);
    near(at(1, 5), kRowSlots[1]);
    EXPECT_EQ(bench->prev->opacity(), 255);
    EXPECT_EQ(bench->next->opacity(), 0);
    EXPECT_EQ(st.played(), std::vector<std::string>{"Bell.mp3"});

    desk().lowerPage();
    EXPECT_EQ(desk().page(), 0);
    st.seconds(0.6f);
    near(at(1, 5), {384, -120});
    desk().lowerPage(); // nothing up: nothing moves
    near(at(1, 5), {384, -120});
}

} // namespace
