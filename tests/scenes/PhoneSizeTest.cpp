// The menus and panels on a phone held in landscape (an 844 x 390 CSS px page, whose 16:9
// view is 693 x 390): every control a finger presses is at least 48 px on its short side and
// every text is drawn at least 12 px tall, measured from the layouts at that size: the menus,
// their panels and the screens they open over themselves, the street's buttons, badge and
// result panels.
#include <cmath>
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "scenes/MenuSceneFixture.h"
#include "support/FakeScoreService.h"

namespace {

constexpr render::ScreenRect kPhoneView{0, 0, 693, 390};
constexpr float kFinger = 48;    // CSS px
constexpr float kSmallest = 12;  // CSS px

void ShowAll(engine::GameObject& object) {
    object.SetActive(true);
    for (std::size_t i = 0; i < object.childCount(); ++i) ShowAll(*object.GetChild(i));
}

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
    sdk::ConsentForm form(nullptr);
    int measured = 0;
    for (const char* sceneName : {"SplashScene", "LoadingScene", "MainMenuScene",
                                  "ChooseLevelsScene", "ChooseCharacterScene", "RecordGameScene"}) {
        ASSERT_TRUE(engine::SceneManager::Open(sceneName));
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        if (std::string(sceneName) == "MainMenuScene") {
            sdk::AdOverlay::Open();
            sdk::ConsentDialog::Open(form);
            // The leaderboard with the shared board beside it, and its name panel.
            sdk::SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(
                std::make_shared<testsupport::FakeScoreService>()));
            sdk::LeaderboardScreen::Open();
            sdk::NamePanel::Open();
        }
        for (std::size_t i = 0; i < scene.rootCount(); ++i) ShowAll(*scene.GetRoot(i));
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
    }
    EXPECT_GT(measured, 0);
}
