// Images: stretched over their box, and cut by the fill amount from the fill origin.
#include <algorithm>
#include <ostream>

#include "UiFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasRenderer.h"

namespace {

// Draws a single image box through CanvasRenderer and measures the pixels its opaque vertices
// cover. Each FillCase sets a fill method, origin and amount and gives the expected box; the Fill
// suite runs once for each case. The last test needs no drawing: it checks that SetNativeSize
// copies the sprite's size into the RectTransform.
struct FillCase {
    const char* name;
    ui::Image::FillMethod method;
    int origin;
    float amount;
    float minX, maxX, minY, maxY;  // pixels covered
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class Fill : public uitest::UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, ShowsThatShareOfThePicture) {
    const FillCase& c = GetParam();
    auto& bar = Box("Bar", {0, 0}, {400, 100});  // pixels 760..1160 x 490..590
    auto* image = bar.GetComponent<ui::Image>();
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    render::DrawList list;
    ui::CanvasRenderer::Draw(engine::SceneManager::GetActiveScene(), render::Screen::viewport(),
                             list);
    // An empty fill must add no vertices at all, and the early return keeps the starting values of
    // lo and hi out of the comparisons.
    if (c.amount <= 0) {
        EXPECT_TRUE(list.vertices.empty());
        return;
    }
    // The starting values lie far outside the screen, so the first opaque vertex replaces them; if
    // no vertex is opaque, the checks below fail.
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (const auto& v : list.vertices) {
        if (v.color.a < 255) continue;  // the fringe
        lo[0] = std::min(lo[0], v.position.x), hi[0] = std::max(hi[0], v.position.x);
        lo[1] = std::min(lo[1], v.position.y), hi[1] = std::max(hi[1], v.position.y);
    }
    EXPECT_NEAR(lo[0], c.minX, 0.01f);
    EXPECT_NEAR(hi[0], c.maxX, 0.01f);
    EXPECT_NEAR(lo[1], c.minY, 0.01f);
    EXPECT_NEAR(hi[1], c.maxY, 0.01f);
}

using M = ui::Image::FillMethod;
// Pixel y grows downwards, so the bottom half of 490..590 is 540..590. A quarter of the 400 pixel
// width is 100: 760..860 from the left, 1060..1160 from the right.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Fill,
    ::testing::Values(FillCase{"Full", M::Horizontal, 0, 1, 760, 1160, 490, 590},
                      FillCase{"QuarterFromLeft", M::Horizontal, 0, 0.25f, 760, 860, 490, 590},
                      FillCase{"QuarterFromRight", M::Horizontal, 1, 0.25f, 1060, 1160, 490, 590},
                      FillCase{"HalfFromBottom", M::Vertical, 0, 0.5f, 760, 1160, 540, 590},
                      FillCase{"Empty", M::Horizontal, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class NativeSize : public uitest::UiTest {};

TEST_F(NativeSize, MakesTheBoxThePicturesSize) {
    auto sprite = std::make_shared<render::Sprite>("finish");
    sprite->size = {320, 90};
    // The box starts at 10 x 10, so 320 x 90 can only come from the sprite.
    auto& box = Box("Next Level", {0, 0}, {10, 10});
    auto* image = box.GetComponent<ui::Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(box.GetComponent<ui::RectTransform>()->sizeDelta, (engine::Vec2{320, 90}));
}

}  // namespace
