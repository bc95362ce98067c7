/*
 * Parses, multiplies and blends 8-bit colours. Lerp and WithAlpha work in floats and return to
 * bytes through Channel, which rounds and clamps; Multiply stays in integers.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque, so the six-digit form leaves it at 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128.
        channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Multiply(Color a, Color b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        // Adding 127 rounds to nearest, and 255 leaves the other value unchanged: 128 * 128 =
        // 16384 gives 64.
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

Color Color::Lerp(Color a, Color b, float t) {
    // Clamping keeps the blend between the two colours; halfway from 0 to 255 is 127.5, which
    // rounds to 128.
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return Channel(static_cast<float>(x) + (static_cast<float>(y) - x) * t);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color Color::WithAlpha(float alpha) const {
    Color c = *this;
    c.a = Channel(static_cast<float>(a) * std::clamp(alpha, 0.0f, 1.0f));
    return c;
}

}  // namespace render
