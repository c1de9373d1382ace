// The game's random source: 32-bit values from one seedable generator, so tests can replay a run.
#pragma once

#include <cstdint>

namespace eng {

uint32_t random32();
void seedRandom(uint32_t seed);

} // namespace eng
