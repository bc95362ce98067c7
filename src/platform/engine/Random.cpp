/*
 * Turns raw 32-bit draws of one shared Mersenne Twister into floats and integers, so the order of
 * calls decides what each caller gets.
 */
#include "platform/engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& source() {
    static std::mt19937 engine(5489u);
    return engine;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    source().seed(seed);
}

float Random::value() {
    return static_cast<float>(static_cast<double>(source()()) / static_cast<double>(0xFFFFFFFFu));
}

float Random::Peek() {
    std::mt19937 copy = source();
    return static_cast<float>(static_cast<double>(copy()) / static_cast<double>(0xFFFFFFFFu));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

std::uint32_t Random::NextSeed() {
    return static_cast<std::uint32_t>(source()());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply and shift keeps the offset below span: for span 6, a draw of 0x80000000 gives 3.
    // Both factors fit in 32 bits, so the product fits in 64.
    const auto offset = (static_cast<std::uint64_t>(source()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

}  // namespace engine
