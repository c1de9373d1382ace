// The tool a finger carries, on plain nodes: who may take it, where its looks go, and how it is put back.
#include "stage.h"

#include "levels/common/finger_tool.h"
#include "scene/scene.h"

#include <gtest/gtest.h>

namespace {

struct FingerTool : ::testing::Test {
    stage::Stage st;
    eng::Scene* scene = [this] {
        st.run(std::make_unique<eng::Scene>());
        return st.scene();
    }();
    eng::Node* shelf = add({100, 100}, {60, 40});
    eng::Node* inHand = add({5000, 5000}, {40, 40});
    eng::Node* probe = add({9000, 9000}, {10, 10});
    eng::Node* target = add({395, 565}, {20, 20});
    eng::Node* cloth = add({300, 100}, {50, 50});
    game::FingerTools tools{{0.5f, 1.0f}}; // a narrow window: offsets and design points scale in x
    int picked = 0, dropped = 0;
    bool open = true;

    eng::Node* add(eng::Vec2 at, eng::Size size) {
        auto n = std::make_unique<eng::Node>();
        n->setPosition(at);
        n->setContentSize(size);
        return scene->addChild(std::move(n));
    }
    void SetUp() override {
        using P = game::ToolPut;
        tools.add({1, 1, {shelf}, {{inHand, {0, 40}, true}, {probe, {-20, 0}}}, {shelf},
                   {{inHand, P::Place, {10, 20}}, {shelf, P::Show}}, [this] { ++picked; }, [this] { ++dropped; },
                   [this] { return open; }});
        tools.add({2, 2, {cloth}, {{cloth, {0, 0}}}, {}, {{cloth, P::Fall, {0, -600}, 0.3f}}});
    }
};

TEST_F(FingerTool, TheTouchThatTookTheToolCarriesAndReleasesItAlone) {
    EXPECT_EQ(tools.pickUp(2, {100, 100}, 7), 0); // not on its page
    EXPECT_EQ(tools.pickUp(1, {100, 100}, 7), 1);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(tools.pickUp(2, {300, 100}, 8), 1); // a second finger takes nothing while it is held
    EXPECT_FALSE(tools.carry({400, 560}, 8));
    inHand->setVisible(false);
    ASSERT_TRUE(tools.carry({400, 560}, 7));
    EXPECT_EQ(inHand->position(), (eng::Vec2{400, 600}));
    EXPECT_EQ(probe->position(), (eng::Vec2{390, 560}));
    EXPECT_TRUE(inHand->isVisible());
    EXPECT_FALSE(shelf->isVisible());
    EXPECT_TRUE(game::tipMeets(probe, target));
    tools.carry({400, 620}, 7);
    EXPECT_FALSE(game::tipMeets(probe, target));
    tools.release(8);
    EXPECT_EQ(tools.held(), 1);
    tools.release(7);
    EXPECT_EQ(tools.held(), 0);
    EXPECT_EQ(inHand->position(), (eng::Vec2{5, 20}));
    EXPECT_TRUE(shelf->isVisible());
    EXPECT_EQ(dropped, 1);
}

TEST_F(FingerTool, AToolThatIsNotAvailableOrWasDroppedIsNeitherTakenNorPutBack) {
    open = false;
    EXPECT_EQ(tools.pickUp(1, {100, 100}, 7), 0);
    open = true;
    tools.pickUp(1, {100, 100}, 7);
    tools.drop(); // a treatment ended the carry itself
    tools.release(7);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(tools.carry({0, 0}, 7));

    tools.pickUp(2, {300, 100}, 9);
    tools.carry({320, 500}, 9);
    tools.release(9);
    st.seconds(0.35f); // it falls straight down
    EXPECT_FLOAT_EQ(cloth->position().x, 320);
    EXPECT_FLOAT_EQ(cloth->position().y, -600);
}

} // namespace
