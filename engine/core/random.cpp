/*
 * Draws every value from one Mersenne Twister, seeded from the system on first use unless
 * seedRandom reseeds it.
 */
#include "core/random.h"

#include <random>

namespace eng {
namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
} // namespace

uint32_t random32() { return static_cast<uint32_t>(generator()()); }
void seedRandom(uint32_t seed) { generator().seed(seed); }

} // namespace eng
