#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A seeded generator that gives the same draws on every machine. Not for secrets: see `Crypto::RandomBytes`.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t _state;
};

/// Draws from the host's generator.
namespace Random {

RandomGenerator& Generator();
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline float Value() {
    return Generator().Value();
}
/// A version 4 UUID in lower case, with hyphens.
std::string Uuid();

}  // namespace Random
}  // namespace Engine
