// What the software renderer draws: known shapes at known pixels, in sorting order, the
// letterbox bars, the interface over the world, outlines and text.
#include <memory>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshLaunch.h"

namespace {

using render::Color;

constexpr Color kBackground{16, 32, 48, 255};
constexpr Color kRed{220, 40, 40, 255};
constexpr Color kBlue{40, 60, 220, 255};

// A sprite holding one filled rectangle. The side is in world units and is set on both the shape
// and the sprite, so the two agree.
std::shared_ptr<render::Sprite> Square(float side) {
    auto s = std::make_shared<render::Sprite>("square");
    render::Shape rect;
    rect.kind = render::ShapeKind::Rect;
    rect.size = {side, side};
    s->shape.children.push_back(rect);
    s->size = {side, side};
    return s;
}

::testing::AssertionResult Near(SDL_Color got, Color want, int tolerance = 2) {
    // The channel that is furthest off decides: (221, 40, 38) against (220, 40, 40) differs by 2
    // and still passes. Alpha is not compared.
    const int d =
        std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") is not ("
           << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

// A scene with just a camera, to which each test adds its own objects. The base fixture sets up
// before the camera is made and tears down last, after the screen has been reset.
class Pictures : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        auto& camera = engine::GameObject::Create("Main Camera").AddComponent<render::Camera>();
        // The size is half the view's height, so 9 units fill 180 pixels. World (x, y) lands on
        // pixel (160 + 20x, 90 - 20y), which is how the pixel positions in these tests are found.
        camera.orthographicSize = 4.5f;  // 320 x 180 pixels: 20 pixels per unit
        camera.backgroundColor = kBackground;
    }
    void TearDown() override {
        render::Screen::Reset();
        FreshLaunch::TearDown();
    }

    // Adds a square of 2 units, 40 pixels in the default view, centred at the given point. The
    // renderer is returned so that a test can change it between two drawings.
    render::SpriteRenderer& Box(const char* name, engine::Vec2 at, Color color, const char* layer) {
        auto& object = engine::GameObject::Create(name);
        object.transform.localPosition = {at.x, at.y, 0};
        auto& r = object.AddComponent<render::SpriteRenderer>();
        r.sprite = Square(2);
        r.color = color;
        r.sortingLayerName = layer;
        return r;
    }

    // Opens a new backend for each call and renders one frame, so a picture taken earlier does not
    // show later changes to the scene; tests draw again after changing something.
    std::unique_ptr<backend::OffscreenBackend> Draw(int w = 320, int h = 180) {
        auto b = backend::OffscreenBackend::Open(w, h);
        EXPECT_TRUE(b);
        if (b) b->RenderNow();
        return b;
    }
};

TEST_F(Pictures, ShapesLandOnTheirPixelsInSortingOrder) {
    // A red box at the centre and a blue one overlapping its right half, made first.
    auto& blue = Box("blue", {1, 0}, kBlue, "Effects");
    // Red spans pixels 140 to 180 and blue 160 to 200, so 170 lies in both. The layers must decide
    // who wins there: Effects is drawn over Default.
    Box("red", {0, 0}, kRed, "Default");
    auto picture = Draw();
    EXPECT_TRUE(Near(picture->PixelAt(2, 2), kBackground));
    EXPECT_TRUE(Near(picture->PixelAt(150, 90), kRed));   // world (-0.5, 0)
    EXPECT_TRUE(Near(picture->PixelAt(170, 90), kBlue));  // the overlap, world (0.5, 0)
    EXPECT_TRUE(Near(picture->PixelAt(190, 90), kBlue));

    // With both boxes in one layer the sorting order decides, and -1 puts blue below red. Pixel
    // 190 stays blue because red does not reach it.
    blue.sortingLayerName = "Default";
    blue.sortingOrder = -1;  // now behind the red box
    picture = Draw();
    EXPECT_TRUE(Near(picture->PixelAt(170, 90), kRed));
    EXPECT_TRUE(Near(picture->PixelAt(190, 90), kBlue));
}

TEST_F(Pictures, AWindowOfAnotherShapeGetsBarsAndTheSameView) {
    Box("red", {0, 0}, kRed, "Default");
    // The spare 140 rows are split into two bars of 70, so the view fills rows 70 to 250. Rows 30
    // and 300 are in the bars, row 72 is just inside the view, and the world's centre moves to row
    // 160.
    auto picture = Draw(320, 320);  // the 16:9 view is 320 x 180 in the middle
    EXPECT_TRUE(Near(picture->PixelAt(160, 30), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(picture->PixelAt(160, 300), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(picture->PixelAt(2, 72), kBackground));
    EXPECT_TRUE(Near(picture->PixelAt(160, 160), kRed));
}

TEST_F(Pictures, TheInterfaceDrawsOverTheWorldAnchoredToTheCanvas) {
    Box("red", {-5, 3.5f}, kRed,
        "Effects");  // pixels 40 to 80 from the left, under the image's edge
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    auto& corner = engine::GameObject::Create("Corner", &canvas);
    auto& rt = corner.AddComponent<ui::RectTransform>();
    // Anchor and pivot are both the top left corner, so the image grows right and down from there.
    // The red box covers pixels 40 to 80, so x = 45 and x = 60 both lie on it, but only the first
    // is under the image.
    rt.SetAnchor({0, 1}, {300, 150});  // canvas units: a sixth of 1920 is 53 pixels here
    rt.pivot = {0, 1};
    corner.AddComponent<ui::Image>().color = {40, 200, 90, 255};
    auto picture = Draw();
    EXPECT_TRUE(Near(picture->PixelAt(10, 10), {40, 200, 90, 255}));
    EXPECT_TRUE(Near(picture->PixelAt(45, 10), {40, 200, 90, 255})) << "over the world's box";
    EXPECT_TRUE(Near(picture->PixelAt(60, 10), kRed)) << "right of the image";
}

TEST_F(Pictures, AnOutlineRimsTheHighlightedObject) {
    auto& red = Box("red", {0, 0}, kRed, "Default");
    auto& outline = red.gameObject().AddComponent<render::OutlineHighlight>();
    outline.color = {255, 240, 0, 255};
    outline.widthPixels = 4;
    auto picture = Draw();
    // One pixel past the box's edge must have the outline's colour, while 175, inside the box,
    // keeps its red: the rim lies around the shape and does not cover it.
    EXPECT_TRUE(Near(picture->PixelAt(181, 90), {255, 240, 0, 255}));  // the box ends at 180
    EXPECT_TRUE(Near(picture->PixelAt(175, 90), kRed));
    outline.SetEnabled(false);
    picture = Draw();
    EXPECT_TRUE(Near(picture->PixelAt(181, 90), kBackground));
}

TEST_F(Pictures, LabelsWriteTheirTextInTheirColour) {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    auto& caption = engine::GameObject::Create("Caption", &canvas);
    // Stretched over the whole canvas, the caption has its text in the middle, where the pixels
    // are counted.
    caption.AddComponent<ui::RectTransform>().Stretch();
    auto& label = caption.AddComponent<ui::Label>();
    label.text = "HH 12";
    label.fontSize = 300;
    label.color = {255, 255, 255, 255};
    auto picture = Draw();
    // Exact glyph pixels depend on the font, so bright ones are counted instead. The background's
    // red is 16, far below 200, so only the text can add to the count. The block has 120 x 60 =
    // 7200 pixels, and just over 4 % of them must be bright.
    int bright = 0;
    for (int y = 60; y < 120; ++y) {
        for (int x = 100; x < 220; ++x) bright += picture->PixelAt(x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(bright, 300) << "white glyphs in the middle of the view";
    EXPECT_TRUE(Near(picture->PixelAt(3, 3), kBackground));
}

}  // namespace
