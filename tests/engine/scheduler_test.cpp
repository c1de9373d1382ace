// Timers: one-shot timing and replacement, repeat timing, unschedule, and death with the node.
#include "stage.h"

#include "core/scheduler.h"
#include "scene/node.h"

#include <gtest/gtest.h>

namespace {

// Runs timers on a fresh stage for each test and checks them by counting frames, never by wall
// time. SetUp hangs one plain node in a running scene; the tests schedule on it or on its
// descendants, then step the stage. The counts rest on 60 frames to the second, so 0.5 s is 30
// frames. The scene is moved into the stage, so node is a borrowed pointer.
struct Timers : ::testing::Test {
    stage::Stage st;
    eng::Node* node = nullptr;
    void SetUp() override {
        auto scene = eng::make<eng::Scene>();
        node = scene->addChild(eng::make<eng::Node>());
        st.run(std::move(scene));
    }
};

TEST_F(Timers, OneShotFiresOnceAfterItsDelayAndZeroMeansNextFrame) {
    int a = 0, b = 0;
    node->scheduleOnce("a", 1.0f, [&] { ++a; });
    node->scheduleOnce("b", 0.0f, [&] { ++b; });
    EXPECT_EQ(b, 0);
    st.frames(1);
    EXPECT_EQ(b, 1);
    // With the frame above this makes 59, one short of the 1.0 s delay; the next frame is the 60th
    // and fires.
    st.frames(58);
    EXPECT_EQ(a, 0);
    st.frames(1);
    EXPECT_EQ(a, 1);
    st.frames(120);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(Timers, SchedulingAPendingKeyAgainReplacesIt) {
    int runs = 0;
    node->scheduleOnce("resume", 1.0f, [&] { ++runs; });
    st.frames(30);
    node->scheduleOnce("resume", 1.0f, [&] { ++runs; }); // timed from now
    // The first timer was due 30 frames into this wait, so a count still at 0 shows it was
    // dropped, not merely joined by the second.
    st.frames(59);
    EXPECT_EQ(runs, 0);
    st.frames(1);
    EXPECT_EQ(runs, 1);
    st.frames(120);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timers, RepeatFirstCallsOneIntervalAfterSchedulingAndStopsWhenUnscheduled) {
    std::vector<uint64_t> at;
    node->schedule("tick", 0.5f, [&] { at.push_back(st.engine().frameCount()); });
    const uint64_t start = st.engine().frameCount();
    st.frames(90);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0] - start, 30u);
    EXPECT_EQ(at[1] - start, 60u);
    EXPECT_EQ(at[2] - start, 90u);
    node->unschedule("tick");
    st.frames(60);
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(Timers, EverythingOfANodeDiesWithIt) {
    int calls = 0;
    auto* child = node->addChild(eng::make<eng::Node>());
    auto* grandchild = child->addChild(eng::make<eng::Node>());
    child->scheduleOnce("x", 0.5f, [&] { ++calls; });
    grandchild->schedule("y", 0.1f, [&] { ++calls; });
    grandchild->scheduleUpdate([&](float) { ++calls; });
    child->removeFromParent();
    st.frames(60);
    EXPECT_EQ(calls, 0);
    // The grandchild's timer and update must be gone too, though only its parent was removed.
    EXPECT_EQ(st.engine().scheduler().pendingCount(), 0u);
}

TEST_F(Timers, ACallbackMayRemoveItsOwnNode) {
    auto* child = node->addChild(eng::make<eng::Node>());
    int after = 0;
    child->scheduleOnce("bye", 0.1f, [&, child] {
        child->removeFromParent();
        ++after; // the node is destroyed only at the end of the frame
    });
    st.frames(10);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(node->children().empty());
}

} // namespace
