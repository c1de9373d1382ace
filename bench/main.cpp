// The benchmark program: writes the pictures, opens the offscreen engine, runs every benchmark.
// Ratios between variants are reported as counters of one run, so they compare like with like.
#include "bench.h"

#include "core/engine.h"
#include "core/log.h"
#include "render/renderer.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace bench {

std::string pictureName(int i) {
    // Three padded digits, so 7 gives "picture_007.png". The writer in main and the benchmarks
    // both take names from here, which keeps files and requests in step.
    char name[32];
    std::snprintf(name, sizeof name, "picture_%03d.png", i);
    return name;
}

long residentBytes() {
    // The first two numbers in statm are total and resident size, counted in pages, hence the page
    // size below. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace bench

namespace {

// Smooth colour with a little grain, so the files compress like drawn art rather than flat fills.
bool writePicture(const fs::path& file, int index) {
    const int n = bench::kPictureSize;
    std::vector<uint8_t> rgba(size_t(n) * n * 4);
    // Seeded by the index, so each picture gets the same grain on every run.
    std::mt19937 grain(static_cast<uint32_t>(index));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t* p = &rgba[(size_t(y) * n + x) * 4];
            // r is the distance from the centre in half-widths: 0 in the middle, 1 at the middle
            // of a side, about 1.41 in a corner.
            const float dx = x - n / 2.f, dy = y - n / 2.f, r = std::sqrt(dx * dx + dy * dy) / (n / 2.f);
            const int g = int(grain() % 9) - 4;
            p[0] = uint8_t(std::clamp(int(128 + 120 * std::sin(index * 0.7f + x * 0.03f)) + g, 0, 255));
            p[1] = uint8_t(std::clamp(int(128 + 120 * std::cos(index * 0.3f + y * 0.04f)) + g, 0, 255));
            p[2] = uint8_t(std::clamp(int(255 * r) + g, 0, 255));
            // Opaque up to r = 0.85, where (1.1 - r) * 4 is 1; at r = 1 alpha is about 102, and
            // from 1.1 outwards it is 0.
            p[3] = uint8_t(std::clamp(int(255 * (1.1f - r) * 4), 0, 255));
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = static_cast<png_uint_32>(n);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

} // namespace

int main(int argc, char** argv) {
    // --fill_breakdown: where each screen's fill goes, picture by picture (to find overdraw).
    const auto breakdown = std::find(argv + 1, argv + argc, std::string_view("--fill_breakdown"));
    const bool fillBreakdown = breakdown != argv + argc;
    // Moves the flag behind the other arguments and shortens argc by one, or the check for
    // unrecognized arguments below would end the run. With {prog, flag, x} argv becomes {prog, x,
    // flag} and argc 2; argc-- still passes the old end to rotate.
    if (fillBreakdown) std::rotate(breakdown, breakdown + 1, argv + argc--);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    eng::setLogLevel(eng::LogLevel::Warn); // the director's notes would break up the table

    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("marigold-bench-" + std::to_string(rd()));
    fs::create_directories(dir / "data");
    for (int i = 0; i < bench::kPictures; ++i)
        if (!writePicture(dir / bench::pictureName(i), i)) {
            std::fprintf(stderr, "bench: cannot write the pictures into %s\n", dir.c_str());
            return 1;
        }
    const char* gameAssets = std::getenv("MARIGOLD_ASSETS");
    const fs::path game = gameAssets && *gameAssets ? gameAssets : MARIGOLD_BENCH_GAME_ASSETS;
    std::error_code ec;
    // Errors go into ec and are passed over: a missing folder gives an empty loop, and a name
    // already taken in dir keeps what was generated there.
    for (const auto& entry : fs::directory_iterator(game, ec))
        fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename(), ec);
    if (!fs::exists(dir / "manifest.txt"))
        std::fprintf(stderr, "bench: no game assets in %s: the screens show placeholders\n", game.c_str());

    // The inner block destroys the engine before the folder it reads from is removed.
    int code = 0;
    {
        eng::EngineOptions o;
        o.windowWidth = 768, o.windowHeight = 1024;
        o.offscreen = true;
        o.audio = "record";
        o.assetDir = dir;
        o.dataDir = dir / "data";
        eng::Engine engine(o);
        if (!engine.renderer().hasGL()) {
            std::fprintf(stderr, "bench: no offscreen GL context\n");
            code = 1;
        } else {
            // Has to come before the run, which covers only what is registered by then.
            bench::registerScreenBenchmarks(fillBreakdown);
            benchmark::RunSpecifiedBenchmarks();
        }
    }
    benchmark::Shutdown();
    fs::remove_all(dir);
    return code;
}
