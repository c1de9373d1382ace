// Widgets on the stage: which touches a menu, a scroll view and a slider take from the layer behind
// them, when they click, how the scroll view moves and springs back, and how slider values are set.
#include "stage.h"

#include "input/dispatcher.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "scene/director.h"
#include "ui/button.h"
#include "ui/menu.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"

#include <png.h>

#include <cstring>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::Vec2;

namespace {

// ASSERT_TRUE returns from the enclosing function, which has to be void, so a failed write is
// recorded here while the caller carries on with its next picture.
void writePng(const fs::path& file, int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255); // opaque white
    png_image img;
    // libpng's simplified API wants the struct zeroed before its version and format are filled in.
    // The row stride of 0 in the write below means tightly packed rows, which is how px is laid
    // out.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = w, img.height = h, img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

// Pictures of known sizes (a missing one would be a 64 x 64 placeholder).
struct Pictures {
    // The process id keeps test programs running at the same time out of each other's folder. Two
    // Pictures alive in one process would share it, and the first to go would delete the other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("marigold-ui-" + std::to_string(::getpid()));
    Pictures() {
        fs::create_directories(dir);
        writePng(dir / "item.png", 40, 30);
        writePng(dir / "item_big.png", 90, 50);
        writePng(dir / "button.png", 100, 80);
        writePng(dir / "track.png", 200, 20);
        writePng(dir / "thumb.png", 30, 40);
    }
    ~Pictures() { fs::remove_all(dir); }
};

// A scene with one layer whose own listener claims every touch without swallowing, as screens do.
struct OnLayer : ::testing::Test {
    // Must stay declared before st: the stage takes its asset folder from here, and members are
    // destroyed in reverse, so the stage is gone before the folder is deleted.
    Pictures pictures;
    stage::Stage st{{.assetDir = pictures.dir}};
    eng::Layer* layer = nullptr;
    int layerTouches = 0;
    // Derived fixtures call this first, since they hang their widgets on layer. The scene is moved
    // into the stage, so layer is a plain pointer that does not own what it points to.
    void SetUp() override {
        auto scene = eng::make<eng::Scene>();
        layer = scene->addChild(eng::make<eng::Layer>());
        eng::TouchListener l;
        // The comma operator counts the touch and then returns true, so the count goes up once per
        // touch that gets past the widgets, not once per move.
        l.onBegan = [this](eng::Touch&) { return ++layerTouches, true; };
        st.engine().input().addTouchListener(layer, std::move(l));
        st.run(std::move(scene));
    }
};

// ---- menu ----

struct MenuTest : OnLayer {
    eng::ui::Menu* menu = nullptr;
    eng::ui::MenuItemImage* item = nullptr;
    int clicks = 0;
    void SetUp() override {
        OnLayer::SetUp();
        menu = layer->addChild(eng::make<eng::ui::Menu>(), 1000);
        // The callback captures this rather than the item, because item is only assigned once
        // addChild returns. It is read when a click arrives, long after that.
        item = menu->addChild(
            eng::make<eng::ui::MenuItemImage>("item.png", "item.png", [this](eng::ui::MenuItemImage& sender) {
                EXPECT_EQ(&sender, item);
                ++clicks;
            }));
        item->setPosition(-310, 300); // 40 x 30 around design (74, 812)
    }
};

TEST_F(MenuTest, OnlyAnEnabledVisibleItemTakesTheTouch) {
    struct Case {
        const char* what;
        bool enabled, visible;
        Vec2 at;
        int clicks, layerTouches;
    };
    // A touch the menu does not take must reach the layer, so each row expects either a click or a
    // layer touch. The edge row taps the item's top right corner, 74 + 20 and 812 + 15, which
    // counts as inside.
    const Case cases[] = {
        {"enabled item", true, true, {74, 812}, 1, 0},   {"its edge", true, true, {94, 827}, 1, 0},
        {"disabled item", false, true, {74, 812}, 0, 1}, {"hidden item", true, false, {74, 812}, 0, 1},
        {"empty space", true, true, {74, 700}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture, so both counters start again for each.
        clicks = layerTouches = 0;
        item->setEnabled(c.enabled);
        item->setVisible(c.visible);
        st.tap(c.at);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(layerTouches, c.layerTouches);
    }
}

TEST_F(MenuTest, ClicksOnceOnReleaseInsideTheHeldItem) {
    st.touchDown({74, 812});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(clicks, 0);
    st.touchMove({200, 812}); // off the item: looks normal again
    EXPECT_FALSE(item->isSelected());
    // Back within 54..94 by 797..827, so the same held touch selects the item again and its
    // release counts as a click.
    st.touchMove({80, 815});
    EXPECT_TRUE(item->isSelected());
    st.touchUp({80, 815});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->isSelected());

    st.touchDown({74, 812});
    st.touchUp({200, 812}); // released elsewhere
    st.touchDown({74, 812});
    // The cancel comes at a point inside the item, so it is the cancel itself, not the position,
    // that prevents the click.
    st.touchCancel({74, 812});
    // Still the one click from the first half. Every touch above began on the item, so the layer
    // saw none of them, not even the one released at x = 200.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(layerTouches, 0);
}

TEST_F(MenuTest, NewNormalImageBringsItsSizeAndHitArea) {
    item->setNormalImage("item_big.png");
    EXPECT_EQ(item->contentSize(), (eng::Size{90, 50}));
    EXPECT_EQ(item->normalImage(), "item_big.png");
    // x = 114 is within 45 of the item's centre at 74 but not within 20, so it hits the 90-wide
    // picture and misses the 40-wide one. The second tap below therefore falls through to the
    // layer and is the one layer touch counted.
    st.tap({74 + 40, 812}); // inside the 90-wide picture only
    EXPECT_EQ(clicks, 1);
    item->setNormalImage("item.png");
    st.tap({74 + 40, 812});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layerTouches, 1);
}

TEST(Menu, OriginIsTheWindowCentre) {
    Pictures pictures;
    stage::Stage st({.width = 1536, .height = 1024, .assetDir = pictures.dir}); // visible 1536 x 1024
    auto scene = eng::make<eng::Scene>();
    auto* menu = scene->addChild(eng::make<eng::ui::Menu>());
    auto* item = menu->addChild(eng::make<eng::ui::MenuItemImage>("item.png", ""));
    item->setPosition(-310, 300);
    st.run(std::move(scene));
    EXPECT_EQ(stage::Stage::centreOf(item), (Vec2{768 - 310, 512 + 300}));
}

// ---- scroll view ----

// A strip as the screens use it: a band at the bottom, content almost twice the window wide.
struct ScrollTest : OnLayer {
    static constexpr float kBandHeight = 1024.f / 7;
    eng::ui::ScrollView* view = nullptr;
    std::vector<eng::ui::Button*> buttons;
    std::vector<int> clicks;
    void SetUp() override {
        OnLayer::SetUp();
        view = layer->addChild(eng::make<eng::ui::ScrollView>(eng::Size{768, kBandHeight}));
        view->setScrollContentSize({1497.6f, kBandHeight});
        // Button centres in content coordinates. Each button is 100 x 80, so at offset 0 the first
        // three are in the window and the fourth, starting at 800, is already past its right edge.
        const float xs[] = {150, 384, 618, 850, 1100, 1350};
        for (int i = 0; i < 6; ++i) {
            auto* b = view->content()->addChild(eng::make<eng::ui::Button>("button.png"));
            b->setPosition(xs[i], 90);
            // i is captured by value and reported from 1, so buttons[1] shows up in clicks as 2.
            b->setCallback([this, i](eng::ui::Button&) { clicks.push_back(i + 1); });
            buttons.push_back(b);
        }
    }
    // The offset runs from 0 at the left end down to this, 768 - 1497.6 = -729.6, where the
    // content's right edge meets the view's.
    float lowerBound() const { return 768 - 1497.6f; }
};

TEST_F(ScrollTest, TapClicksOnReleaseAndTheLayerNeverSeesIt) {
    st.touchDown({384, 90});
    EXPECT_TRUE(buttons[1]->isPressed());
    EXPECT_TRUE(clicks.empty());
    // 30 units down but only 2 sideways. The point is still inside the second button, which spans
    // 334..434 by 50..130, so the release clicks.
    st.touchMove({386, 60}); // vertical motion is no drag
    st.touchUp({386, 60});
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_FALSE(buttons[1]->isPressed());

    st.tap({500, 20}); // inside the view, on no button: still the view's
    st.touchDown({618, 90});
    st.touchCancel({618, 90});
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_EQ(layerTouches, 0);
    st.tap({384, 400}); // above the view
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(ScrollTest, DragScrollsOneToOneAndNeverClicks) {
    st.touchDown({150, 90});
    st.touchMove({145, 90}); // within the slop
    EXPECT_EQ(view->contentOffset(), 0);
    EXPECT_TRUE(buttons[0]->isPressed());
    // 100 units left of the touch's start gives an offset of exactly -100: once the drag begins,
    // the distance spent within the slop is not lost.
    st.touchMove({50, 95});
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(buttons[0]->isPressed());
    EXPECT_FLOAT_EQ(view->contentOffset(), -100);
    st.touchMove({150, 90}); // back over the button: still a drag
    st.touchUp({150, 90});
    // Time for any late movement or delayed click to show up before the checks.
    st.seconds(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(view->contentOffset(), 0);
    EXPECT_EQ(layerTouches, 0);
}

TEST_F(ScrollTest, ReleasePastABoundSpringsBackToIt) {
    struct Case {
        float dx, stretched, bound;
    };
    // The second row pulls 170.4 past -729.6 and half of that counts, so the content stretches to
    // -814.8.
    const Case cases[] = {
        {+100, 50, 0},                                                     // past the left end: half the pull
        {-900, lowerBound() + (-900 - lowerBound()) * 0.5f, lowerBound()}, // past the right end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // The rows share one view, so each begins from the left end. The touch lands on the second
        // button, which lets the final check show that these drags never click.
        view->setContentOffset(0);
        st.touchDown({400, 60});
        st.touchMove({400 + c.dx / 2, 60});
        st.touchMove({400 + c.dx, 60});
        EXPECT_NEAR(view->contentOffset(), c.stretched, 1e-3);
        st.touchUp({400 + c.dx, 60});
        // Nine frames in, the spring must have left the stretched offset without having reached
        // the bound. Another 0.3 seconds must finish it, landing on the bound itself and not
        // merely near it.
        st.frames(9);
        const float midway = view->contentOffset();
        EXPECT_TRUE(view->isMoving());
        EXPECT_GT(std::abs(midway - c.stretched), 1);
        EXPECT_GT(std::abs(midway - c.bound), 0.01);
        st.seconds(0.3f);
        EXPECT_FLOAT_EQ(view->contentOffset(), c.bound);
        EXPECT_FALSE(view->isMoving());
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, OffsetSetByCodeIsKeptPastTheBound) {
    // 38.4 past the lower bound of -729.6. Neither the passing second nor setting the content size
    // again may pull it back; only a released drag springs.
    view->setContentOffset(-768);
    st.seconds(1);
    view->setScrollContentSize({1497.6f, kBandHeight}); // as the screens do again on reopening
    st.frames(1);
    EXPECT_EQ(view->contentOffset(), -768);
    EXPECT_NEAR(stage::Stage::centreOf(buttons[3]).x, 850 - 768, 1e-3);
}

TEST_F(ScrollTest, AutoScrollEasesIntoExactlyTheLeftEndAndATouchStopsIt) {
    view->setContentOffset(-768);
    view->scrollToLeftEnd(8);
    st.seconds(4);
    // Half of the 8 seconds leaves an eighth of the way to go, an offset of about -96. The
    // tolerance of 1 allows for time advancing in whole frames.
    EXPECT_NEAR(view->contentOffset(), -768 * 0.125f, 1); // (1 - 1/2)^3
    // Slightly more than the remaining 4 seconds, so the scroll is surely over; the end must then
    // be exactly 0, with no rounding left from the easing.
    st.seconds(4.1f);
    EXPECT_EQ(view->contentOffset(), 0.0f);
    EXPECT_FALSE(view->isMoving());

    view->setContentOffset(-768);
    view->scrollToLeftEnd(8);
    st.seconds(1);
    // The touch is within the band but below the buttons, and it stays down for the next second.
    // The offset must not change at all in that time.
    st.touchDown({700, 20});
    const float held = view->contentOffset();
    st.seconds(1);
    EXPECT_EQ(view->contentOffset(), held);
}

TEST_F(ScrollTest, PausingTheLayerLeavesTheViewWorking) {
    // Pausing the layer must not reach the view, its child. The tap still clicks the third button,
    // and the drag, which also starts on that button, scrolls by 400 - 600 = -200 without a second
    // click.
    st.engine().input().pauseNode(layer);
    st.tap({618, 90});
    st.drag({600, 60}, {400, 60});
    EXPECT_EQ(clicks, (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(view->contentOffset(), -200);
    EXPECT_EQ(layerTouches, 0);
}

TEST_F(ScrollTest, ContentNoWiderThanTheViewStaysButStillClicks) {
    // With the content as wide as the view both bounds are 0, so there is nowhere to scroll; after
    // the drag and half a second the offset must be 0 again.
    view->setScrollContentSize({768, kBandHeight});
    st.drag({600, 60}, {300, 60});
    st.seconds(0.5f);
    EXPECT_EQ(view->contentOffset(), 0);
    st.tap({150, 90});
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(ScrollTest, FlingCoastsAndSettlesWithinTheBounds) {
    // Coasting has to be switched on. Frames run between the moves because a speed needs time to
    // pass as well as distance; here it is 40 units a frame.
    view->setInertiaEnabled(true);
    st.touchDown({700, 60});
    st.frames(1);
    for (int i = 1; i <= 5; ++i) { // 200 units in 5 frames
        st.touchMove({700 - 40.f * i, 60});
        st.frames(1);
    }
    st.touchUp({500, 60});
    const float released = view->contentOffset();
    EXPECT_FLOAT_EQ(released, -200);
    EXPECT_TRUE(view->isMoving());
    st.frames(5);
    // The content must travel at least another 50 units in five frames after the release. It then
    // has to come to rest somewhere between -729.6 and 0.
    EXPECT_LT(view->contentOffset(), released - 50);
    st.seconds(3);
    EXPECT_FALSE(view->isMoving());
    EXPECT_GE(view->contentOffset(), lowerBound());
    EXPECT_LE(view->contentOffset(), 0);
}

TEST(ScrollView, ClipsItsContentToWhereTheViewIsNow) {
    Pictures pictures;
    stage::Stage st({.width = 768, .height = 1024, .gl = true, .assetDir = pictures.dir});
    if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    auto scene = eng::make<eng::Scene>();
    auto* view = scene->addChild(eng::make<eng::ui::ScrollView>(eng::Size{200, 50}));
    view->setPosition(100, 100);
    auto* wide = view->content()->addChild(eng::make<eng::ui::Button>("button.png"));
    wide->setScale(4); // 400 x 320, far past the view on every side
    // Centred in the 200 x 50 view, the picture covers 0..400 by -35..285 on screen. The two dark
    // points checked below lie within it, so only the clip can keep them dark.
    wide->setPosition(100, 25);
    st.run(std::move(scene));
    st.frames(1);
    eng::RenderTarget target(768, 1024);
    ASSERT_TRUE(target.ok());
    auto shot = [&] {
        target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
        return target.readPixels();
    };
    auto lit = [](const std::vector<uint8_t>& px, int x, int yUp) {
        // Rows in px run from the top down while yUp counts from the bottom, hence 1023 - yUp. The
        // picture is white, so the red byte alone tells lit from dark.
        return px[(static_cast<size_t>(1023 - yUp) * 768 + x) * 4] > 128;
    };
    auto px = shot();
    EXPECT_TRUE(lit(px, 150, 125));
    EXPECT_FALSE(lit(px, 150, 200)); // above the view
    EXPECT_FALSE(lit(px, 350, 125)); // right of it
    // No frame runs between this move and the next shot, so the clip has to come from the view's
    // position at drawing time. A clip left at the old place would keep (350, 325) dark.
    view->setPosition(300, 300);
    px = shot();
    EXPECT_FALSE(lit(px, 150, 125));
    EXPECT_TRUE(lit(px, 350, 325));
}

// ---- slider ----

// The screens' slider: 0.2 to 6.8, first value set before anyone listens, drags kept to 0.2..6.5.
struct SliderTest : OnLayer {
    eng::ui::Slider* slider = nullptr;
    std::vector<float> reported;
    void SetUp() override {
        OnLayer::SetUp();
        slider = layer->addChild(eng::make<eng::ui::Slider>("track.png", "track.png", "thumb.png"), 40);
        slider->setMinimumValue(0.2f);
        slider->setMaximumValue(6.8f);
        slider->setValue(0.2f);
        slider->setAllowedRange(0.2f, 6.5f);
        // Registered last, because setValue reports every call once a callback is set, and the
        // tests expect reported to start empty.
        slider->setValueChangedCallback([this](eng::ui::Slider& s) { reported.push_back(s.value()); });
    }
};

TEST_F(SliderTest, SetByCodeClampsAndReportsEveryCall) {
    EXPECT_TRUE(reported.empty()); // the first value came before the callback
    const std::pair<float, float> cases[] = {
        {3.0f, 3.0f}, {3.0f, 3.0f}, {9.0f, 6.8f}, {6.8f, 6.8f}, {-1.0f, 0.2f}};
    std::vector<float> expected;
    for (auto [set, got] : cases) {
        slider->setValue(set);
        expected.push_back(got);
        EXPECT_FLOAT_EQ(slider->value(), got);
    }
    EXPECT_EQ(reported, expected); // unchanged values included, and code may pass the allowed range
    slider->setValue(3.5f);
    // (3.5 - 0.2) / 6.6 is one half, and half of 200 is 100. The thumb's position is in the
    // slider's own coordinates.
    EXPECT_FLOAT_EQ(slider->thumb()->position().x, 100); // half way along the 200-wide track
}

TEST_F(SliderTest, TurnedSliderFollowsTheFingerAlongItsOwnAxis) {
    // Turned a quarter clockwise with the scale pair swapped, hanging from its top centre.
    const float sx = 1.25f, sy = 0.75f, w = 200, h = 20;
    slider->setAnchor({0.5f, 1});
    slider->setRotation(90);
    slider->setScale(sy, sx);
    slider->setPosition(600, 500);
    // Local (f * w, h / 2) lands, after the turn, on this world point: the track now runs downwards.
    auto along = [&](float f) { return Vec2{600 - sx * h / 2, 500 - sy * (f - 0.5f) * w}; };
    struct Step {
        float f, value;
    };
    // The span is 6.8 - 0.2 = 6.6, so the first two steps give 1.85 and 5.15. The full track would
    // give 6.8 but drags stop at 6.5, and a finger beyond the start stays at 0.2.
    const Step steps[] = {
        {0.25f, 0.2f + 0.25f * 6.6f}, {0.75f, 0.2f + 0.75f * 6.6f}, {1.0f, 6.5f}, {-0.05f, 0.2f}};
    st.touchDown(along(steps[0].f));
    EXPECT_NEAR(slider->value(), steps[0].value, 1e-3);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.f);
        st.touchMove(along(s.f));
        EXPECT_NEAR(slider->value(), s.value, 1e-3);
    }
    st.touchUp(along(-0.05f));
    EXPECT_EQ(layerTouches, 0);

    // Where the unturned track would lie is not the slider any more.
    const size_t before = reported.size();
    // (660, 487.5) is on the slider as it would lie unturned, 525..675 by 475..500. Turned, it
    // covers 575..600 by 425..575, so the tap must go to the layer and report no value.
    st.tap({600 + 60, 500 - sx * h / 2});
    EXPECT_EQ(layerTouches, 1);
    EXPECT_EQ(reported.size(), before);
}

} // namespace
