// The menus and panels on a phone held in landscape (an 844 x 390 CSS px page, whose 16:9
// view is 693 x 390): every control a finger presses is at least 48 px on its short side and
// every text is drawn at least 12 px tall, measured from the layouts at that size: the menus,
// their panels and the screens they open over themselves, the banners, the street's buttons,
// badge and result panels.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "scenes/MenuSceneFixture.h"
#include "support/EveryScreen.h"

namespace {

constexpr render::ScreenRect kPhoneView{0, 0, 693, 390};
constexpr float kFinger = 48;    // CSS px
constexpr float kSmallest = 12;  // CSS px

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (; object; object = object->parent())
        path = path.empty() ? object->name() : object->name() + "/" + path;
    return path;
}

float Scale(const render::Affine2& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

}  // namespace

class PhoneSize : public MenuSceneTest {};

TEST_F(PhoneSize, ControlsTakeAFingerAndTextsAreReadableOnAPhoneInLandscape) {
    int measured = 0;
    testsupport::ForEveryScreenShown([&](std::string_view sceneName, engine::Scene& scene) {
        for (const ui::LayoutElement& e : ui::CanvasLayout::Compute(scene, kPhoneView)) {
            const float scale = Scale(e.toScreen);
            const std::string where = std::string(sceneName) + " " + PathOf(e.object);
            if (e.object->GetComponent<ui::Selectable>()) {
                const float w = (e.rectMax.x - e.rectMin.x) * scale;
                const float h = (e.rectMax.y - e.rectMin.y) * scale;
                ++measured;
                EXPECT_GE(std::min(w, h) + 0.5f, kFinger) << where << ": " << w << " x " << h;
            }
            if (const auto* label = e.object->GetComponent<ui::Label>();
                label && !label->text.empty()) {
                ++measured;
                EXPECT_GE(label->fontSize * scale + 0.5f, kSmallest)
                    << where << ": \"" << label->text << "\" at " << label->fontSize * scale;
            }
        }
    });
    EXPECT_GT(measured, 0);
}
