// The view in the window: where the fit puts it for a table of window shapes, touches mapped back
// through the same rule, and a real letterboxed frame read back: a round picture stays round, clips
// land inside the view, and the margins show their tile.
#include "core/engine.h"
#include "core/view_fit.h"
#include "render/gl.h"
#include "render/renderer.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/sprite.h"

#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::PixelRect;
using eng::ViewFit;

namespace {

TEST(ViewFit, TheDesignIsScaledUniformlyAndCentredAndTouchesMapBack) {
    const struct {
        ViewFit fit;
        int w, h;
        eng::Size visible;
        PixelRect view;
    } cases[] = {
        {ViewFit::Letterbox, 768, 1024, {768, 1024}, {0, 0, 768, 1024}},
        {ViewFit::Letterbox, 1536, 2048, {768, 1024}, {0, 0, 1536, 2048}},
        {ViewFit::Letterbox, 800, 400, {768, 1024}, {250, 0, 300, 400}},      // margins left and right
        {ViewFit::Letterbox, 576, 1024, {768, 1024}, {0, 128, 576, 768}},     // margins above and below
        {ViewFit::Letterbox, 1000, 1000, {768, 1024}, {125, 0, 750, 1000}},
        {ViewFit::FixedHeight, 576, 1024, {576, 1024}, {0, 0, 576, 1024}},    // screenshots keep this
        {ViewFit::FixedHeight, 1536, 1024, {1536, 1024}, {0, 0, 1536, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        const eng::ViewLayout l = eng::fitView(c.fit, c.w, c.h);
        EXPECT_EQ(l.visible, c.visible);
        EXPECT_EQ(l.view, c.view);
        EXPECT_NEAR(float(l.view.w) / l.visible.width, float(l.view.h) / l.visible.height, 0.01f) << "not round";
        // A design point drawn at a pixel is where a touch at that pixel lands (window y runs down).
        const float k = l.view.h / l.visible.height;
        for (const eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{l.visible.width, 1024}, eng::Vec2{384, 512}}) {
            const eng::Vec2 pixel{l.view.x + p.x * k, c.h - (l.view.y + p.y * k)};
            const eng::Vec2 back = l.toDesign(pixel, c.h);
            EXPECT_NEAR(back.x, p.x, 0.01f);
            EXPECT_NEAR(back.y, p.y, 0.01f);
        }
        if (l.view.x > 0) EXPECT_LT(l.toDesign({0, c.h / 2.f}, c.h).x, 0) << "a touch in the margin hits nothing";
    }
}

void writePng(const fs::path& file, int w, int h, const std::function<uint32_t(int, int)>& rgba) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = rgba(x, y);
            std::memcpy(&px[(size_t(y) * w + x) * 4], &c, 4);
        }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = w, img.height = h, img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

// Children drawn clipped to the left half of the design.
struct LeftHalf : eng::Node {
    void beforeChildren(eng::Renderer& r, const eng::Affine&) override { r.pushClip({0, 0, 384, 1024}); }
    void afterChildren(eng::Renderer& r, const eng::Affine&) override { r.popClip(); }
};

TEST(ViewFit, ALetterboxedFrameKeepsRoundThingsRoundClipsInTheViewAndTilesTheMargins) {
    const fs::path dir = fs::temp_directory_path() / ("marigold-view-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Little-endian RGBA words: 0xAABBGGRR.
    writePng(dir / "tile.png", 8, 8, [](int, int) { return 0xFF1EC80Au; });
    writePng(dir / "disc.png", 200, 200, [](int x, int y) {
        return std::hypot(x + 0.5 - 100, y + 0.5 - 100) <= 100 ? 0xFFFFFFFFu : 0u;
    });
    writePng(dir / "white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    {
        eng::EngineOptions o;
        o.windowWidth = 800, o.windowHeight = 400;
        o.fit = ViewFit::Letterbox;
        o.offscreen = true, o.audio = "record";
        o.assetDir = dir, o.dataDir = dir / "data";
        o.marginPicture = "tile.png";
        eng::Engine e(o);
        if (!e.renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
        ASSERT_EQ(e.viewRect(), (PixelRect{250, 0, 300, 400}));
        auto scene = eng::make<eng::Scene>();
        auto* disc = scene->addChild(eng::make<eng::Sprite>("disc.png"));
        disc->setPosition(384, 700);
        auto* clip = scene->addChild(eng::make<LeftHalf>());
        auto* band = clip->addChild(eng::make<eng::Sprite>("white.png"));
        band->setPosition(384, 100);
        band->setScale(768 / 4.f, 100 / 4.f); // a band across the design, clipped to its left half
        e.director().runWithScene(std::move(scene));
        e.frame(1.0f / 60);
        e.draw();
        std::vector<uint8_t> px(800 * 400 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 400, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        auto at = [&](int x, int yUp) { return &px[(size_t(yUp) * 800 + x) * 4]; };
        auto white = [&](int x, int yUp) { return at(x, yUp)[0] > 200 && at(x, yUp)[2] > 200; };

        // The margins, both sides, carry the tile; the view's corners do not.
        for (const int x : {0, 249, 550, 799}) {
            EXPECT_EQ(at(x, 200)[0], 10) << x;
            EXPECT_EQ(at(x, 200)[1], 200) << x;
        }
        EXPECT_NE(at(250, 399)[1], 200);
        // The disc: 200 design units across at 400 / 1024 pixels a unit, as wide as it is tall.
        const int cx = 250 + int(384 * 400 / 1024.f), cy = int(700 * 400 / 1024.f);
        int w = 0, h = 0;
        for (int x = cx - 60; x <= cx + 60; ++x) w += white(x, cy);
        for (int y = cy - 60; y <= cy + 60; ++y) h += white(cx, y);
        EXPECT_NEAR(w, 200 * 400 / 1024.f, 2);
        EXPECT_NEAR(h, w, 1) << "the disc is an oval";
        // The clipped band: white over the view's left half only.
        const int by = int(100 * 400 / 1024.f);
        EXPECT_TRUE(white(252, by));
        EXPECT_TRUE(white(250 + 148, by));
        EXPECT_FALSE(white(250 + 152, by));
    }
    fs::remove_all(dir);
}

} // namespace
