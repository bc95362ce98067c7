#pragma once

#include <cmath>

// To the nearest integer, a half to the even neighbour (7.5 gives 8, 2.5 gives 2): the
// rounding the coin bookings use.
inline int RoundHalfEven(float value) {
    const float lower = std::floor(value);
    const float rest = value - lower;
    auto result = static_cast<int>(lower);
    if (rest > 0.5f || (rest == 0.5f && result % 2 != 0)) ++result;
    return result;
}
