// Drawing on the offscreen GLES context: a sprite read back, a saved RGB picture read again,
// the placeholder for a missing or broken picture, and batching by texture.
#include "stage.h"

#include "render/render_target.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/sprite.h"

#include <png.h>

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

} // namespace
