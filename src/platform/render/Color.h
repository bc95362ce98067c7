#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace render {

// An 8-bit RGBA colour, the form both the drawing lists and content use.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(Color, Color) = default;

    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view hex);
    // Componentwise product, as a tint is applied to a shape's own colour.
    static Color Multiply(Color a, Color b);
    static Color Lerp(Color a, Color b, float t);
    Color WithAlpha(float alpha) const;
};

}  // namespace render
