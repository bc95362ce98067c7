#pragma once

#include "core/data/Color.h"

// Two colours between which a particle's start colour is picked.
struct ColorGradient {
    Color colorMin;
    Color colorMax;

    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};
