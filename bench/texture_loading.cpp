// Loading pictures: 200 PNGs of 256x256 asked for at once, decoded on the loader's worker threads,
// then uploaded on the frame thread. Reported per megapixel, with the memory they take once uploaded
// per byte of decoded picture (the GL texture is one such byte; a kept decoded copy would be another).
#include "bench.h"

#include "core/engine.h"
#include "render/texture_cache.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

void BM_TextureLoadPerMegapixel(benchmark::State& state) {
    eng::TextureCache& cache = eng::Engine::get().textures();
    cache.purgeUnused();
    if (cache.has(bench::pictureName(0)))
        return state.SkipWithError("the pictures are still held by a scene");
    double decodeMs = 0, uploadMs = 0, residentPerByte = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const long before = bench::residentBytes();
        std::vector<std::shared_ptr<eng::Texture>> held;
        held.reserve(bench::kPictures);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < bench::kPictures; ++i) held.push_back(cache.get(bench::pictureName(i)));
        cache.finishLoading();
        decodeMs += bench::msSince(start);
        const auto uploadStart = std::chrono::steady_clock::now();
        cache.uploadReady();
        glFinish();
        uploadMs += bench::msSince(uploadStart);
        malloc_trim(0);
        residentPerByte =
            std::max(residentPerByte, double(bench::residentBytes() - before) / cache.decodedBytes());
        held.clear();
        cache.purgeUnused(); // the next round reads the files again
    }
    const double megapixels =
        double(state.iterations()) * bench::kPictures * bench::kPictureSize * bench::kPictureSize / 1e6;
    state.counters["decode_ms_per_MP"] = decodeMs / megapixels;
    state.counters["upload_ms_per_MP"] = uploadMs / megapixels;
    state.counters["MP_per_round"] = megapixels / double(state.iterations());
    state.counters["resident_per_texture_byte"] = residentPerByte;
}

} // namespace

BENCHMARK(BM_TextureLoadPerMegapixel)->Unit(benchmark::kMillisecond);
