// Input dispatch: front to back by draw order, claims, swallowing, per-node pause, fades, keys.
#include "stage.h"

#include "input/dispatcher.h"
#include "scene/director.h"
#include "scene/node.h"

#include <gtest/gtest.h>

namespace {

// Listeners made here write to one shared log, so a test compares the order of calls across
// several nodes with a single vector. The lambdas hold this, so a Recorder has to stay at one
// address for as long as its listeners can be called.
struct Recorder {
    std::vector<std::string> log;
    eng::TouchListener make(const std::string& who, bool claim, bool swallow) {
        eng::TouchListener l;
        l.swallow = swallow;
        // who and claim are captured by copy because both parameters are gone once make returns.
        // The bool returned here is the listener's claim on the touch.
        l.onBegan = [=, this](eng::Touch&) {
            log.push_back(who + " began");
            return claim;
        };
        l.onMoved = [=, this](eng::Touch&) { log.push_back(who + " moved"); };
        l.onEnded = [=, this](eng::Touch&) { log.push_back(who + " ended"); };
        return l;
    }
};

struct Dispatch : ::testing::Test {
    stage::Stage st;
    eng::Layer* layer = nullptr;
    eng::Node* front = nullptr; // a widget at z 1000 on the layer
    eng::Node* under = nullptr; // a child at z -1, drawn before the layer
    Recorder rec;
    // gtest makes a new fixture for each TEST_F, so the tree and the log start fresh. Draw order
    // is under (-1), layer, front (1000), and touches are offered in the reverse of that.
    void SetUp() override {
        auto scene = eng::make<eng::Scene>();
        layer = scene->addChild(eng::make<eng::Layer>());
        front = layer->addChild(eng::make<eng::Node>(), 1000);
        under = layer->addChild(eng::make<eng::Node>(), -1);
        st.run(std::move(scene));
    }
    eng::Dispatcher& in() { return st.engine().input(); }
};

TEST_F(Dispatch, FrontToBackAndSwallow) {
    // Registration order differs from front to back on purpose: front is added last, yet it must
    // be asked first.
    in().addTouchListener(layer, rec.make("layer", true, false));
    in().addTouchListener(under, rec.make("under", true, false));
    in().addTouchListener(front, rec.make("front", true, true));
    st.tap({10, 10});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front began", "front ended"}));
}

TEST_F(Dispatch, UnclaimedTouchFallsThroughAndOnlyClaimersSeeTheRest) {
    // Swallowing takes effect only together with a claim: front refuses the touch, so its swallow
    // flag does not stop layer and under from being asked.
    in().addTouchListener(front, rec.make("front", false, true));
    in().addTouchListener(layer, rec.make("layer", true, false));
    in().addTouchListener(under, rec.make("under", false, false));
    st.drag({10, 10}, {20, 20}, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front began", "layer began", "under began", "layer moved",
                                                 "layer ended"}));
}

TEST_F(Dispatch, PauseDropsEventsOfThatNodeOnlyAndKeepsItsClaim) {
    in().addTouchListener(layer, rec.make("layer", true, false));
    in().addTouchListener(front, rec.make("front", true, false));
    st.touchDown({1, 1});
    in().pauseNode(layer);
    st.touchMove({2, 2}); // dropped for the layer, delivered to the child
    in().resumeNode(layer);
    st.touchMove({3, 3});
    st.touchUp({3, 3});
    // front logs both moves but layer only the one at {3, 3}. Its claim outlived the pause, so it
    // still gets that move and the end.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front began", "layer began", "front moved", "front moved",
                                                 "layer moved", "front ended", "layer ended"}));
    rec.log.clear();
    in().pauseNode(layer);
    // This touch begins while layer is paused, so layer never claims it. The pause does not spread
    // to front, although front is its child.
    st.tap({1, 1});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front began", "front ended"}));
    EXPECT_EQ(in().claimedTouches(), 0u);
}

TEST_F(Dispatch, CancelIsDeliveredAsEnd) {
    in().addTouchListener(layer, rec.make("layer", true, false));
    st.touchDown({1, 1});
    st.touchCancel({1, 1});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"layer began", "layer ended"}));
}

TEST_F(Dispatch, InputIsIgnoredWhileAFadeRuns) {
    auto next = eng::make<eng::Scene>();
    auto* nextLayer = next->addChild(eng::make<eng::Layer>());
    in().addTouchListener(nextLayer, rec.make("next", true, false));
    int keys = 0;
    in().addKeyListener(nextLayer, {[&](eng::KeyCode) { ++keys; }});
    ASSERT_TRUE(st.engine().director().replaceScene(std::move(next), 1.0f));
    EXPECT_FALSE(st.engine().director().replaceScene(eng::make<eng::Scene>(), 1.0f)); // a second is refused
    // Input during the fade is dropped, not held back: after settle the log has one began and one
    // ended, from the second tap alone.
    st.tap({5, 5});
    st.back();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(keys, 0);
    st.settle();
    st.tap({5, 5});
    st.back();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"next began", "next ended"}));
    EXPECT_EQ(keys, 1);
}

TEST_F(Dispatch, QueuedMovesOfOneTouchMergeIntoOneAFrame) {
    in().addTouchListener(layer, rec.make("layer", true, false));
    in().queueTouch(eng::TouchPhase::Began, 0, {1, 1});
    // Five moves of touch 0 wait in the queue and come out as one call, still between the began
    // and the ended, all in one frame.
    for (int i = 0; i < 5; ++i) in().queueTouch(eng::TouchPhase::Moved, 0, {float(i), 1});
    in().queueTouch(eng::TouchPhase::Ended, 0, {4, 1});
    st.frames(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"layer began", "layer moved", "layer ended"}));
}

TEST(Director, FadeKeepsTheOldSceneUntilItsHalfEnds) {
    stage::Stage st;
    auto first = eng::make<eng::Scene>();
    eng::Scene* firstRaw = first.get();
    st.run(std::move(first));
    int oldTicks = 0;
    firstRaw->schedule("tick", 0.0f, [&] { ++oldTicks; });
    auto second = eng::make<eng::Scene>();
    eng::Scene* secondRaw = second.get();
    ASSERT_TRUE(st.engine().director().replaceScene(std::move(second), 1.0f));
    EXPECT_EQ(st.engine().director().runningScene(), secondRaw);
    // Half of the 1.0 s fade is 30 frames, so after 29 the old scene is still there and the shade
    // is near its darkest; the next frame lets it go.
    st.frames(29);
    EXPECT_EQ(st.engine().director().outgoingScene(), firstRaw);
    EXPECT_GT(st.engine().director().fadeShade(), 200);
    st.frames(1);
    EXPECT_EQ(st.engine().director().outgoingScene(), nullptr);
    const int ticksAtHalf = oldTicks;
    EXPECT_GE(ticksAtHalf, 29);
    // The second half of the fade runs out here. An unchanged count shows that the old scene's
    // timer stopped when the scene left.
    st.frames(30);
    EXPECT_EQ(oldTicks, ticksAtHalf);
    EXPECT_FALSE(st.engine().director().isTransitioning());
}

} // namespace
