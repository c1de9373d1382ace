// What the benchmarks share: one engine for the whole run (offscreen GLES) over a temporary asset
// folder of pictures generated at start-up. Wall time is read inside the benchmarks only.
#pragma once

#include <chrono>
#include <string>

namespace bench {

constexpr int kPictures = 200;
constexpr int kPictureSize = 256;

// "picture_000.png" .. "picture_199.png", each different, with a soft edge of transparency.
std::string pictureName(int i);

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
