// The software rasteriser's pixels: which pixels a triangle covers (centres on a left or top
// edge in, on a right or bottom edge out), shapes cut into triangles covering each of their
// pixels once (no gaps, no double blending, down to slivers thinner than a pixel), the clip,
// and colours interpolated and blended over what is there.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/sdl/SoftwareRasterizer.h"

namespace {

using render::Color;
using render::DrawVertex;

constexpr int kSize = 64;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Picture {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, kBlack);
    backend::SoftwareRasterizer raster{pixels.data(), kSize, kSize, kSize};

    std::uint32_t At(int x, int y) const { return pixels[y * kSize + x]; }
    int Red(int x, int y) const { return static_cast<int>((At(x, y) >> 16) & 0xFF); }
    int Green(int x, int y) const { return static_cast<int>((At(x, y) >> 8) & 0xFF); }
    int Blue(int x, int y) const { return static_cast<int>(At(x, y) & 0xFF); }
};

DrawVertex Corner(float x, float y, Color c) {
    return DrawVertex{{x, y}, c, {}};
}

// A triangle list, three corners each, in one colour.
using Cut = std::vector<engine::Vec2>;

void Draw(Picture& picture, const Cut& corners, Color c) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        picture.raster.Triangle(Corner(corners[i].x, corners[i].y, c),
                                Corner(corners[i + 1].x, corners[i + 1].y, c),
                                Corner(corners[i + 2].x, corners[i + 2].y, c));
    }
}

// Two triangles of the box from (x0, y0) to (x1, y1), cut on a diagonal.
Cut Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

// A fan of `n` thin triangles from `centre`, round a circle of `radius`.
Cut Fan(engine::Vec2 centre, float radius, int n) {
    Cut cut;
    for (int i = 0; i < n; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(n);
        cut.push_back(centre);
        cut.push_back({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)});
        cut.push_back({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)});
    }
    return cut;
}

// A long band `width` wide from `from` to `to`, cut into quads `step` long: the slivers an
// outline's soft rim is made of.
Cut Band(engine::Vec2 from, engine::Vec2 to, float width, int steps) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const engine::Vec2 side{-dy / length * width, dx / length * width};
    Cut cut;
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(steps);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(steps);
        const engine::Vec2 a{from.x + dx * t0, from.y + dy * t0},
            b{from.x + dx * t1, from.y + dy * t1};
        const engine::Vec2 c{b.x + side.x, b.y + side.y}, d{a.x + side.x, a.y + side.y};
        for (const engine::Vec2& corner : {a, b, c, a, c, d}) cut.push_back(corner);
    }
    return cut;
}

struct Tiling {
    const char* name;
    Cut whole;  // the shape in few triangles
    Cut parts;  // the same shape in many
};

void PrintTo(const Tiling& t, std::ostream* out) {
    *out << t.name;
}

class Tilings : public ::testing::TestWithParam<Tiling> {};

// Half-covering grey over black: a pixel drawn once is 128, twice 192, never 0.
constexpr Color kHalfWhite{255, 255, 255, 128};

TEST_P(Tilings, CoverEachPixelOfTheShapeOnceAsTheWholeShapeDoes) {
    Picture whole, parts;
    Draw(whole, GetParam().whole, kHalfWhite);
    Draw(parts, GetParam().parts, kHalfWhite);
    int covered = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            ASSERT_EQ(parts.Red(x, y), whole.Red(x, y)) << "pixel " << x << ", " << y;
            ASSERT_TRUE(whole.Red(x, y) == 0 || whole.Red(x, y) == 128)
                << "pixel " << x << ", " << y << " drawn " << whole.Red(x, y);
            covered += whole.Red(x, y) == 128 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, 0);
}

Cut Joined(std::initializer_list<Cut> cuts) {
    Cut all;
    for (const Cut& c : cuts) all.insert(all.end(), c.begin(), c.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Tilings,
    ::testing::Values(
        Tiling{"BoxInFourBoxes", Box(3.3f, 4.7f, 40.2f, 33.9f),
               Joined({Box(3.3f, 4.7f, 20.6f, 18.1f), Box(20.6f, 4.7f, 40.2f, 18.1f),
                       Box(3.3f, 18.1f, 20.6f, 33.9f), Box(20.6f, 18.1f, 40.2f, 33.9f)})},
        Tiling{"BoxInStripsThinnerThanAPixel", Box(10.2f, 2.0f, 14.2f, 60.0f),
               [] {
                   Cut strips;
                   for (int i = 0; i < 13; ++i) {
                       const float x0 = 10.2f + 4.0f * static_cast<float>(i) / 13.0f;
                       const float x1 = 10.2f + 4.0f * static_cast<float>(i + 1) / 13.0f;
                       const Cut s = Box(x0, 2.0f, x1 < 14.2f ? x1 : 14.2f, 60.0f);
                       strips.insert(strips.end(), s.begin(), s.end());
                   }
                   return strips;
               }()},
        // Edges on pixel centres: the left and top ones take their pixels, the others not.
        Tiling{"BoxOnPixelCentres", Box(4.5f, 6.5f, 30.5f, 41.5f),
               Joined({Box(4.5f, 6.5f, 17.5f, 41.5f), Box(17.5f, 6.5f, 30.5f, 41.5f)})},
        // A steep soft rim: each row of each sliver holds one pixel or none.
        Tiling{"SteepBandInSlivers", Band({20.3f, 1.1f}, {24.9f, 62.4f}, 1.3f, 1),
               Band({20.3f, 1.1f}, {24.9f, 62.4f}, 1.3f, 97)},
        Tiling{"FlatBandInSlivers", Band({1.4f, 30.2f}, {62.1f, 35.7f}, 0.9f, 1),
               Band({1.4f, 30.2f}, {62.1f, 35.7f}, 0.9f, 211)},
        // Running off every side of the picture, far off too.
        Tiling{"BoxOverTheEdges", Box(-5000.0f, -40.5f, 70000.0f, 90.0f),
               Joined({Box(-5000.0f, -40.5f, 31.7f, 90.0f), Box(31.7f, -40.5f, 70000.0f, 90.0f)})}),
    [](const ::testing::TestParamInfo<Tiling>& info) { return std::string(info.param.name); });

TEST(Tilings, AFanOfSliversCoversADiscOnce) {
    Picture fan;
    Draw(fan, Fan({31.6f, 30.3f}, 25.0f, 720), kHalfWhite);
    int covered = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 31.6f;
            const float dy = static_cast<float>(y) + 0.5f - 30.3f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < 24.5f) {
                EXPECT_EQ(fan.Red(x, y), 128) << "pixel " << x << ", " << y;
            } else if (r > 25.5f) {
                EXPECT_EQ(fan.Red(x, y), 0) << "pixel " << x << ", " << y;
            }
            covered += fan.Red(x, y) == 128 ? 1 : 0;
        }
    }
    EXPECT_NEAR(covered, 3.14159 * 25 * 25, 40);
}

TEST(Pixels, ABoxTakesThePixelsWhoseCentresItHolds) {
    struct Case {
        float x0, y0, x1, y1;
        int first, last, top, bottom;  // pixels in, both ends included
    };
    const Case cases[] = {
        {10.0f, 10.0f, 20.0f, 20.0f, 10, 19, 10, 19},  // on pixel edges
        {10.5f, 10.5f, 20.5f, 20.5f, 10, 19, 10, 19},  // on centres: left and top in
        {10.51f, 10.49f, 20.49f, 20.51f, 11, 19, 10, 20},
        {-3.2f, -7.9f, 2.2f, 1.6f, 0, 1, 0, 1},  // past the top left corner
        {60.2f, 61.0f, 64.0f, 90.0f, 60, 63, 61, 63},
    };
    for (const Case& c : cases) {
        Picture picture;
        Draw(picture, Box(c.x0, c.y0, c.x1, c.y1), {255, 0, 0, 255});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool in = x >= c.first && x <= c.last && y >= c.top && y <= c.bottom;
                ASSERT_EQ(picture.Red(x, y), in ? 255 : 0)
                    << "box " << c.x0 << ", " << c.y0 << " to " << c.x1 << ", " << c.y1
                    << ": pixel " << x << ", " << y;
            }
        }
    }
}

TEST(Pixels, NothingIsDrawnOutsideTheClipOrForBrokenCorners) {
    Picture picture;
    picture.raster.SetClip(8, 9, 20, 10);
    Draw(picture, Box(-100.0f, -100.0f, 100.0f, 100.0f), {0, 255, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool in = x >= 8 && x < 28 && y >= 9 && y < 19;
            ASSERT_EQ(picture.Green(x, y), in ? 255 : 0) << "pixel " << x << ", " << y;
        }
    }
    // Corners that are not numbers, or further out than any picture, make no triangle.
    Picture broken;
    Draw(broken, {{NAN, 3.0f}, {40.0f, 5.0f}, {20.0f, 50.0f}}, {0, 255, 0, 255});
    Draw(broken, {{INFINITY, 3.0f}, {40.0f, 5.0f}, {20.0f, 50.0f}}, {0, 255, 0, 255});
    Draw(broken, {{1e30f, 3.0f}, {-1e30f, 5.0f}, {20.0f, 1e30f}}, {0, 255, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(broken.At(x, y), kBlack) << x << ", " << y;
    }
}

TEST(Colours, CornerColoursBlendAcrossTheTriangleAndOverWhatIsThere) {
    Picture picture;
    // Red on the left, blue on the right, fully covering: each pixel the plane's value.
    picture.raster.Triangle(Corner(0, 0, {255, 0, 0, 255}), Corner(64, 0, {0, 0, 255, 255}),
                            Corner(0, 64, {255, 0, 0, 255}));
    EXPECT_EQ(picture.Red(0, 0), 253);  // centre 0.5 of 64: 255 * 63.5 / 64 rounded
    EXPECT_EQ(picture.Blue(0, 0), 2);
    EXPECT_NEAR(picture.Red(31, 10), 128, 1);
    EXPECT_NEAR(picture.Blue(31, 10), 127, 1);

    // Coverage fading from full to none along a band over the gradient: full covers it,
    // none leaves it, in between mixes.
    Picture fade;
    fade.raster.FillRect(0, 0, kSize, kSize, {0, 0, 200, 255});
    const Color full{255, 255, 0, 255}, none{255, 255, 0, 0};
    fade.raster.Triangle(Corner(0, 0, full), Corner(64, 0, none), Corner(64, 8, none));
    fade.raster.Triangle(Corner(0, 0, full), Corner(64, 8, none), Corner(0, 8, full));
    EXPECT_EQ(fade.At(0, 4), 0xFFFDFD02u);   // almost all yellow
    EXPECT_EQ(fade.At(63, 4), 0xFF0202C6u);  // almost all the blue under it
    EXPECT_NEAR(fade.Red(32, 4), 127, 2);
    EXPECT_NEAR(fade.Blue(32, 4), 100, 2);
    EXPECT_EQ(fade.At(32, 9), 0xFF0000C8u);  // under the band: untouched

    // A flat colour at partial coverage: (255 * 64 + 40 * 191) / 255 = 94 on every pixel.
    Picture flat;
    flat.raster.FillRect(0, 0, kSize, kSize, {40, 40, 40, 255});
    Draw(flat, Box(0, 0, 64, 64), {255, 255, 255, 64});
    EXPECT_EQ(flat.At(17, 40), 0xFF5E5E5Eu);
    // One with no coverage at all leaves what is there.
    Draw(flat, Box(0, 0, 64, 64), {255, 0, 0, 0});
    EXPECT_EQ(flat.At(17, 40), 0xFF5E5E5Eu);
}

}  // namespace
