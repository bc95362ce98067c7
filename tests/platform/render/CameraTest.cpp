// The orthographic camera and the letterboxed view it draws into.
#include <ostream>
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenRect.h"
#include "support/FreshLaunch.h"

namespace {

using render::ScreenRect;

struct WindowCase {
    float width, height;
    ScreenRect expected;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class Letterbox : public ::testing::TestWithParam<WindowCase> {};

// The expected rectangles are whole pixels. 1000x1000 needs a height of 1000 / (16/9) = 562.5,
// expected as 563, and half of the remaining 437 is 218.5, expected as a top bar of 218. A window
// without width must give an empty view.
TEST_P(Letterbox, KeepsTheViewSixteenByNineInTheMiddle) {
    EXPECT_EQ(ScreenRect::Letterbox(GetParam().width, GetParam().height, 16.0f / 9.0f),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    ::testing::Values(WindowCase{1920, 1080, {0, 0, 1920, 1080}},    // exact
                      WindowCase{1000, 1000, {0, 218, 1000, 563}},   // bars above and below
                      WindowCase{2400, 1080, {240, 0, 1920, 1080}},  // bars at the sides
                      WindowCase{0, 720, {0, 0, 0, 0}}));

class CameraView : public testsupport::FreshLaunch {};

TEST_F(CameraView, MapsItsHalfHeightToTheViewEdgesAroundItsPosition) {
    auto& object = engine::GameObject::Create("camera");
    object.transform.localPosition = {0, 1};
    auto& camera = object.AddComponent<render::Camera>();
    camera.orthographicSize = 5;
    const ScreenRect view{100, 50, 1600, 900};
    // The view is 900 high and shows 2 * 5 units, so one unit is 90 pixels. Its middle is (100 +
    // 800, 50 + 450) = (900, 500), where the camera's own position (0, 1) must land. World y = 6
    // is 5 units higher and lands at 500 - 450 = 50, because screen y grows downwards.
    const auto toScreen = camera.WorldToScreen(view);
    const engine::Vec2 centre = toScreen.Apply({0, 1});
    EXPECT_FLOAT_EQ(centre.x, 900);
    EXPECT_FLOAT_EQ(centre.y, 500);
    const engine::Vec2 topRight = toScreen.Apply({camera.HalfWidth(), 6});
    EXPECT_NEAR(topRight.x, 1700, 1e-3);
    EXPECT_NEAR(topRight.y, 50, 1e-3);
    const engine::Vec2 back = camera.ScreenToWorld({1700, 50}, view);
    EXPECT_NEAR(back.x, camera.HalfWidth(), 1e-4);
    EXPECT_NEAR(back.y, 6, 1e-4);
    EXPECT_EQ(render::Camera::main(), &camera);
}

}  // namespace
