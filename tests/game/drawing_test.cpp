// Every screen of the game looks the same drawn the lean way (only what shows, clips cut on the CPU,
// opaque pictures unblended) as drawn whole: each built screen is played with taps all over it, and
// at several moments the frame is drawn both ways and compared channel by channel.
#include "stage.h"

#include "game.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "scene/director.h"
#include "scene/registry.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

#include <gtest/gtest.h>

namespace {

// A cut texture coordinate may round a channel by one, and layers drawn over it round again: two at
// most, on a few pixels. Anything more is a change the player would see.
constexpr int kRounding = 2;

TEST(Drawing, EveryScreenLooksTheSameDrawnLeanAsDrawnWhole) {
    game::registerScenes();
    for (const int width : {768, 576})
        for (int id = 0; id <= static_cast<int>(game::SceneId::Ring_Wear); ++id) {
            const auto scene = static_cast<game::SceneId>(id);
            if (!game::sceneExists(scene)) continue;
            game::resetToLaunchValues();
            stage::Stage st({.width = width, .height = 1024, .gl = true});
            if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
            st.run(game::makeScene(scene));
            eng::Renderer& renderer = st.engine().renderer();
            eng::RenderTarget target(width, 1024);
            ASSERT_TRUE(target.ok());
            auto draw = [&](bool shortcuts) {
                renderer.setShortcuts(shortcuts);
                target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
                renderer.setShortcuts(true);
                return std::pair{target.readPixels(), renderer.lastFrame()};
            };
            for (int i = 0; i < 12; ++i) {
                st.tap({64.0f * (i % 12) + 32, 1000.0f - 85.0f * i});
                st.seconds(0.5f);
                if (i % 4 != 3) continue;
                st.engine().textures().finishLoading();
                const auto [lean, leanCost] = draw(true);
                const auto [whole, wholeCost] = draw(false);
                int largest = 0;
                size_t differing = 0;
                for (size_t k = 0; k < lean.size(); ++k) {
                    const int d = std::abs(int(lean[k]) - int(whole[k]));
                    largest = std::max(largest, d), differing += d != 0;
                }
                const std::string where = std::string(game::sceneName(scene)) + " at " +
                                          std::to_string(width) + " wide, tap " + std::to_string(i + 1);
                EXPECT_LE(largest, kRounding) << where << ": " << differing << " channels differ";
                EXPECT_LT(differing, lean.size() / 1000) << where;
                EXPECT_LE(leanCost.filledPixels, wholeCost.filledPixels) << where;
                EXPECT_LE(leanCost.drawCalls, wholeCost.drawCalls) << where;
            }
        }
}

} // namespace
