// Feeds any bytes to the reader of the asset folder's bounds table. It must never crash, and whatever
// it accepts must be safe to draw from: every box within its picture, an opaque picture whole, every
// part a box that shows something.
#include "render/texture_cache.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool within(const eng::PixelBox& b, int w, int h) {
    return b.empty() || (0 <= b.left && b.right <= w && 0 <= b.top && b.bottom <= h);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = eng::TextureCache::parseBoundsTable(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const auto& [name, m] : table) {
        if (name.empty() || m.width <= 0 || m.height <= 0) __builtin_trap();
        const auto& s = m.shape;
        if (!within(s.visible, m.width, m.height)) __builtin_trap();
        for (const auto& b : s.hides)
            if (b.empty() || !within(b, m.width, m.height)) __builtin_trap();
        if (s.opaque && !(s.visible == eng::PixelBox{0, 0, m.width, m.height})) __builtin_trap();
        for (const auto& p : s.parts)
            if (p.empty() || !within(p, m.width, m.height)) __builtin_trap();
    }
    return 0;
}
