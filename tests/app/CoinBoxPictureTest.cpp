// A six-digit balance (999999) in each screen's coin box stays readable inside its box and
// clear of the box's + button, on a wide and a squarer window.
#include <string>

#include "DrawnLabels.h"
#include "core/GameManager.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/Screen.h"
#include "scenes/MenuSceneFixture.h"
#include "support/OnScreen.h"
#include "support/ScreenSizes.h"

namespace {

// Opens each listed scene at each window size with 999999 coins and measures where the balance's
// digits are drawn. DrawnLabels gives the inked rectangle and the label's own box, and
// PlaceOnScreen gives the button's place, all compared in pixels. A new screen with a coin box
// needs only a row in kBoxes.
struct CoinBox {
    const char* scene;
    const char* value;  // the balance's label
    const char* plus;   // the button beside it
};

constexpr CoinBox kBoxes[] = {
    {"MainMenuScene", "Coins/Value", "Coins/StoreButton"},
    {"ChooseLevelsScene", "Coins/Text", "Coins/Plus"},
    {"ChooseCharacterScene", "Coins/Text", "Coins/Plus"},
};

}  // namespace

class CoinBoxPicture : public MenuSceneTest {};

TEST_F(CoinBoxPicture, ASixDigitBalanceFitsBesideThePlusButton) {
    for (const auto& size : testsupport::kScreenSizes) {
        auto picture = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture);
        DrawnLabels drawn;
        for (const CoinBox& box : kBoxes) {
            SCOPED_TRACE(std::string(box.scene) + " " + size.name);
            // Set before the scene opens, so the label already shows six digits when it is
            // measured.
            GameManager::SetPlayerCoins(999999);
            DailyRewardsController::panelShowed = true;
            ASSERT_TRUE(engine::SceneManager::Open(box.scene));
            Step(2);
            const auto labels = drawn.Under(Object(box.value), render::Screen::viewport());
            ASSERT_EQ(labels.size(), 1u);
            const DrawnLabel& balance = labels.front();
            EXPECT_EQ(balance.label->text, "999999");
            EXPECT_TRUE(Inside(balance.ink, balance.box)) << "the digits leave their box";
            // Shrink-to-fit could pass the check above by making the digits tiny, so they must
            // also fill over 30 percent of the height: more than 12 pixels in a box 40 high.
            EXPECT_GT(balance.ink.h, balance.box.h * 0.3f) << "shrunk too small to read";
            const testsupport::OnScreen plus = testsupport::PlaceOnScreen(Object(box.plus), "+");
            // Turns a centre and half sizes into a corner and full sizes: a centre x of 100 with
            // half width 20 gives x = 80, w = 40.
            const render::ScreenRect button{plus.x - plus.halfWidth, plus.y - plus.halfHeight,
                                            2 * plus.halfWidth, 2 * plus.halfHeight};
            EXPECT_FALSE(Overlap(balance.ink, button)) << "the digits run into the + button";
        }
    }
}
