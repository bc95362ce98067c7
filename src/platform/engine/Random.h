#pragma once

#include <cstdint>

namespace engine {

// The one random source of the game. Seeded, it gives the same sequence on every run and
// every machine (no library distributions, whose algorithms differ between versions).
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // The value value() would give next, without drawing it: for observers (the built-in
    // players) that must leave the game's own sequence as it is.
    static float Peek();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A whole 32-bit number drawn from the source: the seed of a new sequence that follows
    // from this one (a seeded run seeds the same streets every time).
    static std::uint32_t NextSeed();
};

}  // namespace engine
