// The window icon SDL reads from the content folder: the desktop icon's art at 64 px, its
// rounded corners see-through and its middle opaque in the art's colours.
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

struct Pixel {
    Uint8 r, g, b, a;
};

Pixel At(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof value);
    Pixel p{};
    SDL_GetRGBA(value, surface->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

TEST(WindowIcon, IsTheArtAt64PixelsWithSeeThroughCorners) {
    const std::string file = (std::filesystem::path(GS_CONTENT_DIR) / "WindowIcon.bmp").string();
    SDL_Surface* icon = SDL_LoadBMP(file.c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
    ASSERT_EQ(icon->format->BytesPerPixel, 4);
    EXPECT_NE(icon->format->Amask, 0u) << "no alpha: the corners would show black";
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}})
        EXPECT_EQ(At(icon, x, y).a, 0) << "corner " << x << "," << y;
    // The top is the sky (blue), the bottom the road (dark grey): the art stands upright.
    const Pixel sky = At(icon, 32, 4);
    EXPECT_EQ(sky.a, 255);
    EXPECT_GT(sky.b, sky.r + 40);
    const Pixel road = At(icon, 8, 58);
    EXPECT_EQ(road.a, 255);
    EXPECT_LT(road.r, 90);
    EXPECT_LT(road.b, 110);
    SDL_FreeSurface(icon);
}

}  // namespace
