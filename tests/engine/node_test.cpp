// Node geometry and order: bounding boxes with anchor, scale and rotation; z order and reorder.
#include "stage.h"

#include "scene/node.h"

#include <gtest/gtest.h>

using eng::Node;
using eng::Rect;

namespace {

// One row of the table below. rot is in degrees, expect is x, y, width and height with x, y the
// lowest corner, and what names the row in a failure message.
struct BoxCase {
    const char* what;
    eng::Vec2 pos, anchor;
    float sx, sy, rot;
    Rect expect;
};

TEST(Node, BoundingBoxFollowsAnchorScaleAndRotation) {
    stage::Stage st;
    // The anchor point lands on pos, so the low corner is pos minus anchor times scaled size.
    // Non-uniform scale: 100 x 2 = 200 and 50 x 0.5 = 25, so the corner is (-100, -12.5). A
    // quarter turn swaps the sides to 50 by 100.
    const BoxCase cases[] = {
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {50, 75, 100, 50}},
        {"bottom-centre anchor", {100, 100}, {0.5f, 0}, 1, 1, 0, {50, 100, 100, 50}},
        {"top-left anchor", {100, 100}, {0, 1}, 1, 1, 0, {100, 50, 100, 50}},
        {"non-uniform scale", {0, 0}, {0.5f, 0.5f}, 2, 0.5f, 0, {-100, -12.5f, 200, 25}},
        {"quarter turn", {0, 0}, {0.5f, 0.5f}, 1, 1, 90, {-25, -50, 50, 100}},
        {"zero scale", {10, 20}, {0.5f, 0.5f}, 0, 0, 0, {10, 20, 0, 0}},
    };
    for (const auto& c : cases) {
        Node n;
        n.setContentSize({100, 50});
        n.setPosition(c.pos);
        n.setAnchor(c.anchor);
        n.setScale(c.sx, c.sy);
        n.setRotation(c.rot);
        n.setVisible(false); // boxes ignore visibility
        const Rect b = n.boundingBox();
        EXPECT_NEAR(b.minX(), c.expect.minX(), 1e-3) << c.what;
        EXPECT_NEAR(b.minY(), c.expect.minY(), 1e-3) << c.what;
        EXPECT_NEAR(b.size.width, c.expect.size.width, 1e-3) << c.what;
        EXPECT_NEAR(b.size.height, c.expect.size.height, 1e-3) << c.what;
    }
}

TEST(Node, RotationIsClockwise) {
    stage::Stage st;
    Node n;
    n.setContentSize({10, 10});
    // With the anchor in the corner the node turns about its own origin, so the result holds the
    // rotation and no anchor offset.
    n.setAnchor({0, 0});
    n.setRotation(90);
    // The local x axis turns clockwise: towards -y in a y-up space.
    const eng::Vec2 p = n.nodeToParentTransform().apply({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(Node, RectTestsIncludeEdges) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 5}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // A rectangle of no size that touches only the corner still counts as intersecting.
    EXPECT_TRUE(r.intersectsRect({10, 10, 0, 0}));
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 1, 1}));
}

TEST(Node, ZOrderIsStableAndReorderGoesLast) {
    stage::Stage st;
    Node root;
    auto* a = root.addChild(eng::make<Node>(), 1);
    auto* b = root.addChild(eng::make<Node>(), 0);
    auto* c = root.addChild(eng::make<Node>(), 1);
    auto* d = root.addChild(eng::make<Node>(), -1);
    EXPECT_EQ(root.children(), (std::vector<Node*>{d, b, a, c}));
    root.reorderChild(a, 1); // same z: moves after the others of z 1
    EXPECT_EQ(root.children(), (std::vector<Node*>{d, b, c, a}));
    // c joins z 0 behind b and was already there in the list, so the order stays the same although
    // its z changed.
    root.reorderChild(c, 0);
    EXPECT_EQ(root.children(), (std::vector<Node*>{d, b, c, a}));
    root.reorderChild(b, 2);
    EXPECT_EQ(root.children(), (std::vector<Node*>{d, c, a, b}));
}

TEST(Node, LayerPositionIsItsCornerAndItScalesAboutItsCentre) {
    stage::Stage st;
    eng::Layer layer; // 768 x 1024 on a 3:4 window
    layer.setPosition(100, 0);
    EXPECT_NEAR(layer.convertToWorldSpace({0, 0}).x, 100, 1e-3);
    layer.setPosition(0, 0);
    // Scaling about the centre (384, 512) leaves that point in place and draws the corner halfway
    // towards it: 384 - 384 x 0.5 = 192.
    layer.setScale(0.5f);
    const eng::Vec2 centre = layer.convertToWorldSpace({384, 512});
    EXPECT_NEAR(centre.x, 384, 1e-3);
    EXPECT_NEAR(centre.y, 512, 1e-3);
    EXPECT_NEAR(layer.convertToWorldSpace({0, 0}).x, 192, 1e-3);
}

} // namespace
