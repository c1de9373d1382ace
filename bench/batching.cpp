// 500 sprites from 20 pictures, drawn through the batcher and again with a flush after every sprite
// (one draw call each). Both are timed in the same run, frame by frame, until the GPU is done. The
// argument is the sprites' size on screen in pixels: small ones show the cost of a call, large ones
// the cost of filling.
#include "bench.h"

#include "core/engine.h"
#include "render/renderer.h"
#include "render/texture_cache.h"
#include "scene/scene.h"
#include "scene/sprite.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSprites = 500, kTextures = 20;

// A sprite that ends its own batch: what drawing without a batcher costs.
class AloneSprite : public eng::Sprite {
public:
    using Sprite::Sprite;
    void draw(eng::Renderer& r, const eng::Affine& toWorld) override {
        Sprite::draw(r, toWorld);
        r.flush();
    }
};

template <class S> std::unique_ptr<eng::Scene> spriteField(int pixels) {
    auto scene = std::make_unique<eng::Scene>();
    const eng::Size vis = eng::Engine::get().visibleSize();
    for (int i = 0; i < kSprites; ++i) {
        // Neighbours share a picture, as the things on one screen usually do.
        auto* s = scene->addChild(eng::make<S>(bench::pictureName(i * kTextures / kSprites)));
        s->setScale(float(pixels) / bench::kPictureSize);
        s->setPosition(float(i % 25) / 25 * vis.width + 16, float(i / 25) / 20 * vis.height + 24);
        s->setRotation(float(i % 13) * 7);
    }
    return scene;
}

double drawFrame(eng::Scene& scene, int& calls) {
    eng::Engine& e = eng::Engine::get();
    const auto start = std::chrono::steady_clock::now();
    e.renderer().begin(e.visibleSize(), int(e.windowSize().width), int(e.windowSize().height));
    scene.visit(e.renderer(), eng::Affine{});
    e.renderer().end();
    glFinish();
    calls = e.renderer().lastFrameDrawCalls();
    return bench::msSince(start);
}

void BM_BatchedVersusOneCallPerSprite(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    const int pixels = int(state.range(0));
    auto batched = spriteField<eng::Sprite>(pixels);
    auto alone = spriteField<AloneSprite>(pixels);
    e.textures().finishLoading();
    e.textures().uploadReady();
    int batchedCalls = 0, aloneCalls = 0;
    drawFrame(*batched, batchedCalls), drawFrame(*alone, aloneCalls); // warm: shaders, first uploads
    double batchedMs = 0, aloneMs = 0;
    for (auto _ : state) {
        batchedMs += drawFrame(*batched, batchedCalls);
        aloneMs += drawFrame(*alone, aloneCalls);
    }
    const double n = double(state.iterations());
    state.counters["batched_ms"] = batchedMs / n;
    state.counters["one_call_each_ms"] = aloneMs / n;
    state.counters["ratio"] = aloneMs / batchedMs;
    state.counters["batched_calls"] = batchedCalls;
    state.counters["one_call_each_calls"] = aloneCalls;
    batched.reset(), alone.reset();
    e.textures().purgeUnused();
}

} // namespace

BENCHMARK(BM_BatchedVersusOneCallPerSprite)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
