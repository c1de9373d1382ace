// Feeds any bytes to the effect file reader. It must never crash, and whatever it accepts must be an
// effect the emitter can run: counts and times inside their limits, an embedded picture whole.
#include "fx/effect_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto r = eng::fx::parseEffect(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) __builtin_trap();
        return 0;
    }
    const auto& e = r.effect;
    if (e.maxParticles < 1 || e.maxParticles > eng::fx::kMaxParticlesLimit) __builtin_trap();
    if (!(e.lifespan.base > 0) || !std::isfinite(e.emissionRate) || (e.duration < 0 && e.duration != -1))
        __builtin_trap();
    if (e.textureFile.empty() == e.embedded.rgba.empty()) __builtin_trap(); // exactly one picture
    if (!e.embedded.rgba.empty() &&
        e.embedded.rgba.size() != size_t(e.embedded.width) * e.embedded.height * 4)
        __builtin_trap();
    return 0;
}
