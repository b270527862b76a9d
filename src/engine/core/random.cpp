/*
 * Advances one 64-bit state per draw and reduces the result to ints, floats or UUID text. The
 * functions in `Random` share the current host's generator, so a UUID also moves the sequence on
 * for later draws.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/host.h"

namespace Engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// Equal ends return without a draw, which also avoids a modulo by zero. With `min` above `max` it
// counts down: (5, 2) gives 5, 4 or 3.
int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    const auto step = static_cast<std::int64_t>(Next() % std::abs(std::int64_t{max} - min));
    return static_cast<int>(min < max ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    constexpr float steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / steps);
}

RandomGenerator& Random::Generator() {
    return Host::Current().Generator;
}

std::string Random::Uuid() {
    // Two statements, because the order in which arguments are evaluated is not fixed.
    const std::uint64_t high = Generator().Next();
    const std::uint64_t low = Generator().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Engine
