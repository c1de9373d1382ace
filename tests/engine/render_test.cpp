// Drawing on the offscreen GLES context: a sprite read back, a saved RGB picture read again,
// the placeholder for a missing or broken picture, batching by texture, and the renderer's shortcuts
// (culling, clips cut on the CPU, quads trimmed to what shows, opaque pictures unblended) leaving
// the pixels as they were.
#include "stage.h"

#include "render/render_target.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/sprite.h"
#include "ui/scroll_view.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void writePng(const fs::path& file, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = w, img.height = h, img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

// A picture from a function of its pixel (x, y top first) giving straight RGBA.
template <class F> void writePicture(const fs::path& file, int w, int h, F rgba) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::array<uint8_t, 4> c = rgba(x, y);
            std::copy(c.begin(), c.end(), &px[(static_cast<size_t>(y) * w + x) * 4]);
        }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = w, img.height = h, img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

struct AssetDir {
    fs::path dir = fs::temp_directory_path() / ("marigold-render-" + std::to_string(::getpid()));
    AssetDir() {
        fs::create_directories(dir);
        writePng(dir / "red.png", 40, 20, 255, 0, 0, 255);
        writePng(dir / "half.png", 10, 10, 0, 0, 255, 128);
        std::ofstream(dir / "broken.png") << "not a picture";
    }
    ~AssetDir() { fs::remove_all(dir); }
};

TEST(Render, SpriteIsDrawnWhereItStandsAndSavedAsRgb) {
    AssetDir assets;
    stage::Stage st({.width = 768, .height = 1024, .gl = true, .assetDir = assets.dir});
    if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    auto scene = eng::make<eng::Scene>();
    auto* s = scene->addChild(eng::make<eng::Sprite>("red.png"));
    s->setPosition(100, 900); // design space: y up
    s->setScale(2);
    auto* half = scene->addChild(eng::make<eng::Sprite>("half.png"));
    half->setPosition(600, 100);
    st.run(std::move(scene));
    st.frames(1);
    EXPECT_EQ(s->contentSize(), (eng::Size{40, 20}));

    eng::RenderTarget target(768, 1024);
    ASSERT_TRUE(target.ok());
    target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
    const auto px = target.readPixels();
    auto at = [&](int x, int yUp) { return &px[(static_cast<size_t>(1023 - yUp) * 768 + x) * 4]; };
    EXPECT_EQ(at(100, 900)[0], 255);
    EXPECT_EQ(at(100, 900)[2], 0);
    EXPECT_EQ(at(100 + 39, 900 + 19)[0], 255); // scaled by 2: 80 x 40
    EXPECT_EQ(at(100 + 41, 900)[0], 0);
    EXPECT_NEAR(at(600, 100)[2], 128, 2); // premultiplied blue at half over black

    const fs::path out = st.dataDir() / "shot.png";
    ASSERT_TRUE(target.saveRGB(out));
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, out.c_str()));
    EXPECT_EQ(img.width, 768u);
    EXPECT_EQ(img.height, 1024u);
    EXPECT_EQ(img.format & PNG_FORMAT_FLAG_ALPHA, 0u);
    png_image_free(&img);

    EXPECT_FALSE(target.saveRGB(st.dataDir() / "no-such-folder" / "x.png")); // a failed write says so
}

TEST(Render, MissingAndBrokenPicturesArePlaceholdersLoggedOnce) {
    AssetDir assets;
    stage::Stage st({.gl = true, .assetDir = assets.dir});
    auto scene = eng::make<eng::Scene>();
    auto* a = scene->addChild(eng::make<eng::Sprite>("nowhere.png"));
    scene->addChild(eng::make<eng::Sprite>("nowhere.png"));
    auto* b = scene->addChild(eng::make<eng::Sprite>("broken.png"));
    st.run(std::move(scene));
    st.frames(2);
    ASSERT_NE(a->texture(), nullptr);
    EXPECT_TRUE(a->texture()->isPlaceholder());
    EXPECT_TRUE(b->texture()->isPlaceholder());
    EXPECT_EQ(a->contentSize(), (eng::Size{64, 64}));
    int lines = 0;
    for (auto& l : st.logLines()) lines += l.find("nowhere.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Render, SpritesBatchByTextureAndUnusedTexturesAreFreed) {
    AssetDir assets;
    stage::Stage st({.assetDir = assets.dir}); // the null renderer counts draw calls
    auto scene = eng::make<eng::Scene>();
    for (int i = 0; i < 10; ++i) scene->addChild(eng::make<eng::Sprite>(i < 5 ? "red.png" : "half.png"));
    st.run(std::move(scene));
    st.frames(1);
    EXPECT_EQ(st.engine().renderer().lastFrameDrawCalls(), 2);
    // Alternating textures break the runs.
    auto mixed = eng::make<eng::Scene>();
    for (int i = 0; i < 10; ++i) mixed->addChild(eng::make<eng::Sprite>(i % 2 ? "red.png" : "half.png"));
    st.engine().director().replaceScene(std::move(mixed), 0.1f);
    st.settle();
    st.frames(1);
    EXPECT_EQ(st.engine().renderer().lastFrameDrawCalls(), 10);
    auto empty = eng::make<eng::Scene>();
    st.engine().director().replaceScene(std::move(empty), 0.1f);
    st.settle();
    st.frames(1);
    EXPECT_FALSE(st.engine().textures().has("red.png"));
}

// The bounds table's cells of a picture: which cells (16 x 16 unless given) have a pixel that is not
// clear within one pixel of them, row by row, four cells a hexadecimal digit.
template <class F> std::string showingCells(int w, int h, F rgba, int cell = eng::TextureCache::kCell) {
    const int cols = (w + cell - 1) / cell, rows = (h + cell - 1) / cell;
    std::string bits;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            bool shows = false;
            for (int y = std::max(0, j * cell - 1); y < std::min(h, (j + 1) * cell + 1); ++y)
                for (int x = std::max(0, i * cell - 1); x < std::min(w, (i + 1) * cell + 1); ++x)
                    shows = shows || rgba(x, y)[3] != 0;
            bits += shows ? '1' : '0';
        }
    bits.resize((bits.size() + 3) / 4 * 4, '0');
    std::string hex;
    for (size_t k = 0; k < bits.size(); k += 4)
        hex += "0123456789abcdef"[std::stoi(bits.substr(k, 4), nullptr, 2)];
    return hex;
}

// The bounds table's first box of a picture: where alpha is not 0.
template <class F> std::string visibleBox(int w, int h, F rgba) {
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba(x, y)[3])
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
    return std::to_string(x0) + "\t" + std::to_string(y0) + "\t" + std::to_string(x1) + "\t" +
           std::to_string(y1);
}

// In the bounds table: a soft-edged dot in the middle of a clear canvas; an opaque wall; a ring, clear
// inside, drawn by its showing cells; a card with clear round corners over a wholly opaque middle; and
// an opaque ell (a post and a foot) over a clear corner, hiding with two boxes, drawn by cells of 4.
struct MeasuredPictures : AssetDir {
    MeasuredPictures() {
        auto dot = [](int x, int y) -> std::array<uint8_t, 4> {
            const float dx = x - 23.5f, dy = y - 17.5f, r = std::sqrt(dx * dx + dy * dy);
            const int a = std::clamp(int((9.5f - r) * 200), 0, 255);
            return {uint8_t(40 + x * 5), uint8_t(200 - y * 4), 90, uint8_t(a)};
        };
        writePicture(dir / "dot.png", 48, 40, dot);
        writePicture(dir / "wall.png", 30, 20, [](int x, int y) -> std::array<uint8_t, 4> {
            return {uint8_t(x * 8), uint8_t(y * 12), 200, 255};
        });
        auto ring = [](int x, int y) -> std::array<uint8_t, 4> {
            const float r = std::hypot(x - 47.5f, y - 39.5f);
            const int a = std::clamp(int((6 - std::fabs(r - 32)) * 70), 0, 255);
            return {230, uint8_t(60 + y), uint8_t(120 + x), uint8_t(a)};
        };
        writePicture(dir / "ring.png", 96, 80, ring);
        auto card = [](int x, int y) -> std::array<uint8_t, 4> {
            const int beyond = std::max({16 - x, x - 47, 12 - y, y - 35, 0});
            return {uint8_t(250 - x * 3), 200, uint8_t(y * 5), uint8_t(std::max(0, 255 - 40 * beyond))};
        };
        writePicture(dir / "card.png", 64, 48, card);
        auto ell = [](int x, int y) -> std::array<uint8_t, 4> {
            const bool shows = x < 20 || y >= 44;
            return {uint8_t(shows ? 90 : 0), uint8_t(shows ? 30 + x : 0), uint8_t(shows ? 200 : 0), uint8_t(shows ? 255 : 0)};
        };
        writePicture(dir / "ell.png", 64, 64, ell);
        // The card is opaque from (16, 12) to (47, 35) and fades out over six pixels around that.
        std::ofstream(dir / eng::TextureCache::kBoundsTable)
            << "dot.png\t48\t40\t" << visibleBox(48, 40, dot) << "\t0\n"
            << "wall.png\t30\t20\t0\t0\t30\t20\t1\n"
            << "ring.png\t96\t80\t" << visibleBox(96, 80, ring) << "\t0\t0\t0\t0\t0\t"
            << showingCells(96, 80, ring) << "\n"
            << "card.png\t64\t48\t" << visibleBox(64, 48, card) << "\t0\t16\t12\t48\t36\t-\n"
            << "ell.png\t64\t64\t0\t0\t64\t64\t0\t0\t0\t20\t64\t4:" << showingCells(64, 64, ell, 4)
            << "\t20,44,64,64\n";
    }
};

TEST(Render, ShortcutsLeaveThePixelsAsTheyWere) {
    MeasuredPictures assets;
    stage::Stage st({.width = 768, .height = 1024, .gl = true, .assetDir = assets.dir});
    if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    struct Place {
        float x, y, scale, turn;
        bool flipX, flipY;
    };
    // Scaled, turned, flipped, part off screen, and across the scroll view's edges below.
    const Place places[] = {{100, 900, 1, 0, false, false},    {220, 900, 2.5f, 0, true, false},
                            {380, 880, 3.3f, 30, false, true}, {560, 900, 0.7f, 90, true, true},
                            {5, 700, 4, 0, false, false},      {760, 500, 3, 12, false, false},
                            {300, 1020, 2, 180, false, false}, {400, 600, 1.5f, 0, false, true}};
    auto scene = eng::make<eng::Scene>();
    for (const Place& p : places) {
        auto* s = scene->addChild(eng::make<eng::Sprite>("dot.png"));
        s->setPosition(p.x, p.y);
        s->setScale(p.scale), s->setRotation(p.turn), s->setFlipX(p.flipX), s->setFlipY(p.flipY);
    }
    auto* gone = scene->addChild(eng::make<eng::Sprite>("dot.png"));
    gone->setPosition(-60, 500); // wholly off screen
    // Rings over dots, cards over rings and dots, some turned or flipped, one faded, one wholly hidden.
    const Place over[] = {{120, 760, 2, 0, false, false},
                          {300, 740, 3, 8, true, false},
                          {500, 760, 1.5f, 90, false, true},
                          {700, 700, 2.5f, 0, false, false}};
    for (const Place& p : over) {
        for (const char* file : {"wall.png", "dot.png", "ring.png", "card.png"}) {
            auto* s = scene->addChild(eng::make<eng::Sprite>(file));
            s->setPosition(p.x + (file[0] == 'w' ? 30 * p.scale : 0),
                           p.y); // the wall reaches under the card's edge
            s->setScale(p.scale * (file[0] == 'c' ? 1.f : 0.8f)), s->setRotation(p.turn);
            s->setFlipX(p.flipX), s->setFlipY(p.flipY);
        }
    }
    scene->children().back()->setOpacity(200);
    // A large card over a wall that reaches from under its opaque middle to under its fading edge.
    auto* under = scene->addChild(eng::make<eng::Sprite>("wall.png"));
    under->setPosition(330, 420), under->setScale(8);
    scene->addChild(eng::make<eng::Sprite>("card.png"))->setPosition(250, 420);
    scene->children().back()->setScale(5);
    auto* wall = scene->addChild(eng::make<eng::Sprite>("wall.png"));
    wall->setPosition(600, 300), wall->setScale(5);
    // A wall under an ell's post and foot, and reaching out beyond them into its clear corner.
    auto* below = scene->addChild(eng::make<eng::Sprite>("wall.png"));
    below->setPosition(560, 520), below->setScale(9);
    auto* ell = scene->addChild(eng::make<eng::Sprite>("ell.png"));
    ell->setPosition(520, 560), ell->setScale(5), ell->setFlipX(true);
    auto* faded = scene->addChild(eng::make<eng::Sprite>("wall.png"));
    faded->setPosition(600, 150), faded->setScale(3), faded->setOpacity(128);
    auto* view = scene->addChild(eng::make<eng::ui::ScrollView>(eng::Size{190.5f, 70.25f}));
    view->setPosition(60.25f, 180.5f);
    for (int i = 0; i < 6; ++i) {
        auto* s = view->content()->addChild(eng::make<eng::Sprite>(i % 2 ? "dot.png" : "wall.png"));
        s->setPosition(float(i) * 45 - 10, i % 3 ? 10 : 60), s->setScale(1.7f);
        if (i == 4) s->setRotation(20); // turned across the clip: a scissor box still holds it
    }
    st.run(std::move(scene));
    st.frames(1);

    eng::Renderer& renderer = st.engine().renderer();
    eng::RenderTarget target(768, 1024);
    ASSERT_TRUE(target.ok());
    auto shot = [&](bool shortcuts) {
        renderer.setShortcuts(shortcuts);
        target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
        return std::pair{target.readPixels(), renderer.lastFrame()};
    };
    const auto [lean, leanCost] = shot(true);
    const auto [plain, plainCost] = shot(false);
    renderer.setShortcuts(true);
    ASSERT_EQ(lean.size(), plain.size());
    int differing = 0, largest = 0;
    for (size_t i = 0; i < lean.size(); ++i) {
        const int d = std::abs(int(lean[i]) - int(plain[i]));
        differing += d != 0, largest = std::max(largest, d);
    }
    EXPECT_LE(largest, 1) << differing << " channels differ"; // rounding of the cut texture coordinates
    EXPECT_LT(differing, 200);
    // Not filled: the dots' clear margins, the rings' clear middles, what the cards and walls hide.
    EXPECT_LT(leanCost.filledPixels, plainCost.filledPixels * 0.75);
}

TEST(Render, OnlyWhatShowsIsDrawnAndAClipKeepsTheRun) {
    AssetDir assets;
    stage::Stage st({.assetDir = assets.dir}); // the null renderer counts draw calls and quads
    struct Case {
        float x, y, turn;
        bool drawn;
    };
    // red.png is 40 x 20 about its centre; the screen is 768 x 1024.
    const Case cases[] = {{384, 512, 0, true},   {-19, 512, 0, true},  {-20, 512, 0, false},
                          {-60, 512, 0, false},  {788, 512, 0, false}, {787, 512, 0, true},
                          {384, 1034, 0, false}, {384, -10, 0, false}, {-15, 512, 45, true},
                          {-5, 512, 90, true},   {-11, 512, 90, false}};
    auto scene = eng::make<eng::Scene>();
    std::vector<eng::Sprite*> sprites;
    for (const Case& c : cases) {
        auto* s = scene->addChild(eng::make<eng::Sprite>("red.png"));
        s->setPosition(c.x, c.y), s->setRotation(c.turn), s->setVisible(false);
        sprites.push_back(s);
    }
    // Red inside a view, then red outside it: one run. Content beyond the view is not drawn.
    auto* view = scene->addChild(eng::make<eng::ui::ScrollView>(eng::Size{200, 100}));
    view->setPosition(100, 100);
    for (const float x : {50.f, 150.f, 400.f, -100.f})
        view->content()->addChild(eng::make<eng::Sprite>("red.png"))->setPosition(x, 50);
    scene->addChild(eng::make<eng::Sprite>("red.png"))->setPosition(600, 600);
    st.run(std::move(scene));
    st.frames(1);
    EXPECT_EQ(st.engine().renderer().lastFrame().drawCalls, 1);
    EXPECT_EQ(st.engine().renderer().lastFrame().quads, 3);
    view->setVisible(false);
    for (size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->setVisible(true);
        st.frames(1);
        EXPECT_EQ(st.engine().renderer().lastFrame().quads, cases[i].drawn ? 2 : 1)
            << "at " << cases[i].x << ", " << cases[i].y << " turned " << cases[i].turn;
        sprites[i]->setVisible(false);
    }
    st.engine().renderer().setShortcuts(false);
    view->setVisible(true);
    st.frames(1);
    EXPECT_EQ(st.engine().renderer().lastFrame().drawCalls, 2); // the plain way: a scissor box ends the run
}

TEST(Render, ARunTakesInLaterQuadsOfItsPictureOnlyPastQuadsThatShareNoPixel) {
    AssetDir assets;
    stage::Stage st({.assetDir = assets.dir});
    struct Case {
        const char* name;
        float gap; // between neighbours' centres; red.png is 40 x 20
        int calls;
    };
    const Case cases[] = {{"apart", 60, 2}, {"touching", 25, 6}, {"overlapping", 20, 6}}; // half.png is 10 x 10
    for (const Case& c : cases) {
        auto scene = eng::make<eng::Scene>();
        for (int i = 0; i < 6; ++i)
            scene->addChild(eng::make<eng::Sprite>(i % 2 ? "half.png" : "red.png"))->setPosition(100 + c.gap * i, 500);
        st.engine().director().replaceScene(std::move(scene), 0.01f);
        st.settle();
        st.frames(1);
        EXPECT_EQ(st.engine().renderer().lastFrameDrawCalls(), c.calls) << c.name;
    }
}

TEST(Render, TheBoundsTableIsReadLineByLineAndOnlyAMatchingSizeCounts) {
    MeasuredPictures assets;
    {
        std::ofstream table(assets.dir / eng::TextureCache::kBoundsTable, std::ios::app);
        table << "red.png\t40\t21\t0\t0\t10\t10\t0\n"    // stale: the picture is 40 x 20
              << "half.png\t10\t10\t2\t2\t8\t8\n"        // a field short
              << "broken.png\t10\t10\t0\t0\t11\t10\t0\n" // a box past the picture
              << "x.png\t10\t10\t0\t0\t5\t5\t1\n"        // opaque, yet part of it clear
              << "y.png\tten\t10\t0\t0\t10\t10\t0\n"
              << "z.png\t10\t10\t0\t0\t10\t10\t0\t1\t1\t9\t9\t-\t2,2,12,4\n" // a further box past it
              << "w.png\t10\t10\t0\t0\t10\t10\t0\t1\t1\t9\t9\t-\t2,2,4\n"; // a box of three numbers
    }
    const auto table = eng::TextureCache::readBoundsTable(assets.dir / eng::TextureCache::kBoundsTable);
    EXPECT_EQ(table.size(), 6u); // the five pictures and the stale line, which is read and then not used
    EXPECT_GT(table.at("ring.png").shape.parts.size(), 3u);
    for (const auto& part : table.at("ring.png").shape.parts) EXPECT_FALSE(part.empty());
    const auto& ell = table.at("ell.png").shape;
    EXPECT_EQ(ell.hides, (std::vector<eng::PixelBox>{{0, 0, 20, 64}, {20, 44, 64, 64}}));
    ASSERT_FALSE(ell.parts.empty()); // cells of 4: the post and the foot and a cell round them, not the clear corner
    for (const auto& part : ell.parts) EXPECT_TRUE(part.right <= 24 || part.top >= 40) << part.left << "," << part.top;
    stage::Stage st({.assetDir = assets.dir});
    auto& cache = st.engine().textures();
    EXPECT_EQ(cache.get("dot.png")->visibleBox(), (eng::PixelBox{15, 9, 33, 27}));
    EXPECT_FALSE(cache.get("dot.png")->isOpaque());
    EXPECT_TRUE(cache.get("wall.png")->isOpaque());
    EXPECT_EQ(cache.get("red.png")->visibleBox(), (eng::PixelBox{0, 0, 40, 20}));
    EXPECT_FALSE(cache.get("half.png")->isOpaque());
    EXPECT_TRUE(cache.get("nowhere.png")->isOpaque()); // the checkered placeholder
    int lines = 0;
    for (auto& l : st.logLines()) lines += l.find(eng::TextureCache::kBoundsTable) != std::string::npos;
    EXPECT_EQ(lines, 2); // the first bad line, and how many in all
}

TEST(Render, TheDecodedCopyIsLetGoOnceUploaded) {
    AssetDir assets;
    stage::Stage st({.gl = true, .assetDir = assets.dir});
    if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    auto tex = st.engine().textures().get("red.png");
    st.engine().textures().finishLoading();
    EXPECT_TRUE(tex->holdsDecodedCopy());
    EXPECT_EQ(st.engine().textures().decodedBytes(), 40u * 20 * 4);
    EXPECT_NE(tex->glId(), 0u);
    EXPECT_FALSE(tex->holdsDecodedCopy());
}

} // namespace
