// What the benchmarks share: one engine for the whole run (offscreen GLES) over a temporary asset
// folder: pictures generated at start-up, beside the game's own asset folder (linked in, so the game's
// screens find their pictures). Wall time is read inside the benchmarks only.
#pragma once

#include <chrono>
#include <string>

namespace bench {

constexpr int kPictures = 200;
constexpr int kPictureSize = 256;

// "picture_000.png" .. "picture_199.png", each different, with a soft edge of transparency.
std::string pictureName(int i);

// Bytes of this process's memory in RAM now.
long residentBytes();

// Registers a benchmark for every built screen of the game (after its scenes are registered). With
// fillBreakdown, each screen's settled frame also prints what each picture filled, largest first.
void registerScreenBenchmarks(bool fillBreakdown);

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
