// Actions and eases: values at chosen times, start values captured at start, the later-started
// action winning a shared property, and sequence, spawn and repeat timing on the fixed step.
#include "stage.h"

#include "action/actions.h"
#include "scene/node.h"

#include <gtest/gtest.h>

using namespace eng::act;

namespace {

// One point on a curve: fn(t) must come within 0.001 of expect, and name tells which row failed.
struct EaseCase {
    const char* name;
    float (*fn)(float);
    float t, expect;
};

// Sine in at 0.5 is 1 - cos(45 degrees) = 0.29289. The back curves are also sampled where they
// leave the range 0 to 1, so an ease that clamped its result would fail.
TEST(Actions, EaseCurves) {
    const EaseCase cases[] = {
        {"sine in, start", easeSineIn, 0, 0},
        {"sine in, middle", easeSineIn, 0.5f, 0.29289f},
        {"sine in, end", easeSineIn, 1, 1},
        {"back out overshoots", easeBackOut, 0.6f, 1.0994f},
        {"back out, end", easeBackOut, 1, 1},
        {"back in-out dips below 0", easeBackInOut, 0.1f, -0.0375f},
        {"back in-out, middle", easeBackInOut, 0.5f, 0.5f},
        {"back in-out rises above 1", easeBackInOut, 0.9f, 1.0375f},
        {"back in-out, end", easeBackInOut, 1, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.t), c.expect, 1e-3) << c.name;
}

// Runs a scene with one bare node on the stage. node is a plain pointer to a child handed to the
// scene, so it is good only while that scene lives.
struct Fixture : ::testing::Test {
    stage::Stage st;
    eng::Node* node = nullptr;
    void SetUp() override {
        auto scene = eng::make<eng::Scene>();
        node = scene->addChild(eng::make<eng::Node>());
        st.run(std::move(scene));
    }
};

using ActionsOnNode = Fixture;

// 60 units in 60 frames is 1 unit a frame: 1, then 30, then 60, and the finished action leaves the
// node's list.
TEST_F(ActionsOnNode, MoveCapturesItsStartAndFirstChangesNextFrame) {
    node->setPosition(0, 0);
    node->runAction(moveTo(1.0f, {60, 0}));
    node->setPosition(0, 0);
    EXPECT_EQ(node->position().x, 0);
    st.frames(1);
    EXPECT_NEAR(node->position().x, 1, 1e-3);
    st.frames(29);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    st.frames(30);
    EXPECT_NEAR(node->position().x, 60, 1e-4);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionsOnNode, LaterStartedActionWinsASharedProperty) {
    node->runAction(moveTo(1.0f, {100, 0}));
    st.frames(30); // at 50
    node->runAction(moveTo(1.0f, {0, 0})); // from 50 back to 0; the first is still running
    st.frames(30);
    // The first would put it at 100, the second at 25: updated after the first, the second wins.
    EXPECT_NEAR(node->position().x, 25, 1e-2);
    // The first action ended at frame 60; the second, started at frame 30, ends at 90.
    st.frames(30);
    EXPECT_NEAR(node->position().x, 0, 1e-3);
}

TEST_F(ActionsOnNode, SequenceStartsEachStepWhenItsTurnComes) {
    node->setPosition(0, 0);
    node->runAction(sequence(moveTo(0.5f, {30, 0}), delay(0.5f), moveBy(0.5f, {0, 30})));
    st.frames(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    node->setPosition(100, 0); // the last step captures this when it starts
    // The delay leaves x alone, and the finished moveTo no longer pulls it back to 30.
    st.frames(30);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    st.frames(30);
    EXPECT_NEAR(node->position().y, 30, 1e-3);
    // A start captured when the sequence was built would have put x back at 0.
    EXPECT_NEAR(node->position().x, 100, 1e-3);
}

TEST_F(ActionsOnNode, SpawnRunsTogetherAndLastsItsLongestPart) {
    node->runAction(spawn(moveTo(1.0f, {60, 0}), scaleTo(0.5f, 2.0f, 3.0f)));
    st.frames(30);
    EXPECT_NEAR(node->scaleX(), 2.0f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 3.0f, 1e-4);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    // The scale part is done, but the spawn runs on until the 1 s move ends.
    EXPECT_EQ(node->runningActionCount(), 1u);
    st.frames(30);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionsOnNode, RepeatAndRepeatForeverRestartFromTheEndState) {
    node->runAction(repeat(moveBy(0.5f, {10, 0}), 3));
    st.frames(90);
    // Three rounds of 30 frames, each from where the last ended; restarting from the first
    // position would end at 10.
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->runningActionCount(), 0u);

    node->runAction(repeatForever(sequence(rotateTo(0.5f, 10), rotateTo(0.5f, -10))));
    st.frames(30);
    EXPECT_NEAR(node->rotation(), 10, 1e-3);
    // With the 30 frames above this makes 660, or 11 full rounds of 60, so the turn to -10 has
    // just ended.
    st.frames(60 * 10 + 30);
    EXPECT_NEAR(node->rotation(), -10, 1e-2);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionsOnNode, RotateToTurnsLiterallyAndFadeStartsFromTheCurrentOpacity) {
    node->setRotation(0);
    node->runAction(rotateTo(1.0f, 500));
    st.frames(30);
    // 500 is not reduced to 140, which would give 70 here.
    EXPECT_NEAR(node->rotation(), 250, 1e-2);
    node->setOpacity(200);
    node->runAction(fadeOut(2.0f));
    st.frames(60);
    // Half of 200; a fade from full opacity would be near 128.
    EXPECT_EQ(node->opacity(), 100);
}

TEST_F(ActionsOnNode, CallbackRemoveSelfAndStopAll) {
    int calls = 0;
    auto* child = node->addChild(eng::make<eng::Node>());
    child->runAction(sequence(delay(0.5f), callFunc([&] { ++calls; }), removeSelf()));
    st.frames(29);
    EXPECT_EQ(calls, 0);
    // Frame 30 ends the delay, and the callback and the removal both run in that same frame.
    st.frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node->children().empty());

    node->runAction(moveTo(1, {5, 5}));
    node->runAction(scaleTo(1, 2));
    // Both actions are stopped before their first frame, so the scale stays at 1.
    node->stopAllActions();
    st.frames(60);
    EXPECT_EQ(node->scaleX(), 1.0f);
}

} // namespace
