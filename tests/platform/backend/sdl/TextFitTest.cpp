// Texts that would run out of their boxes (a longer language, a bigger number) are drawn
// smaller until they fit; texts that fit keep their size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/backend/sdl/TextQuads.h"

namespace {

struct Extent {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    int height = 0;  // of the tallest run picture
};

// Where the runs of `text` land in a box of `width` x `height` pixels at the origin.
Extent Place(const std::string& text, float width, float height, bool wrap) {
    static backend::SdlLibraries libraries(false);
    static backend::SdlFonts fonts;
    static backend::SdlTextCache cache(nullptr, fonts);
    render::TextDraw t;
    t.text = text;
    t.size = 40;
    t.wrap = wrap;
    t.alignment = render::TextAlignment::MiddleCenter;
    t.boxMin = {0, -height};
    t.boxMax = {width, 0};
    t.place = render::Affine2{1, 0, 0, -1, 0, 0};  // text space y up to pixels y down
    Extent e;
    backend::TextQuads::Place(t, fonts, cache, [&](const auto& run, const render::Affine2& m) {
        const engine::Vec2 a = m.Apply({0, 0});
        const engine::Vec2 b =
            m.Apply({static_cast<float>(run.width), static_cast<float>(run.height)});
        e.left = std::min(e.left, a.x);
        e.right = std::max(e.right, b.x);
        e.top = std::min(e.top, a.y);
        e.bottom = std::max(e.bottom, b.y);
        e.height = std::max(e.height, run.height);
    });
    return e;
}

}  // namespace

TEST(TextFit, ATextTooWideForItsBoxIsDrawnSmallerInsideIt) {
    struct Case {
        const char* text;
        float width, height;
        bool wrap;
    };
    for (const Case c : {Case{"590/1300", 90, 50, false}, Case{"NEUER REKORD!", 120, 50, true},
                         Case{"ЗАКОНЧИЛАСЬ ИГРА", 110, 50, true}}) {
        SCOPED_TRACE(c.text);
        const Extent fitted = Place(c.text, c.width, c.height, c.wrap);
        const Extent free = Place(c.text, 2000, 2000, c.wrap);
        EXPECT_GT(free.right - free.left, c.width) << "the case does not overflow";
        EXPECT_GE(fitted.left, -1.0f);
        EXPECT_LE(fitted.right, c.width + 1.0f);
        EXPECT_LT(fitted.height, free.height);
    }
}

TEST(TextFit, ATextThatFitsKeepsItsSize) {
    const Extent fitted = Place("590", 300, 60, false);
    const Extent free = Place("590", 2000, 2000, false);
    EXPECT_EQ(fitted.height, free.height);
    EXPECT_FLOAT_EQ(fitted.right - fitted.left, free.right - free.left);
}
