#include "platform/sdk/LeaderboardScreen.h"

#include "platform/locale/Localization.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/OverlayBuilder.h"
#include "platform/ui/KeyShortcut.h"

namespace sdk {

namespace {
// This device's player is kept under the name of the build setting; the screen calls them
// by the word of the player's language.
std::string ShownName(const std::string& stored) {
    if (stored == GameServices::PlayerName())
        return locale::Localization::Get(LeaderboardScreen::kPlayerKey);
    return stored;
}
}  // namespace

void LeaderboardScreen::Open() {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    screen.AddComponent<LeaderboardScreen>();
    OverlayBuilder::AddLabel(screen, "Title", "", {0.5f, 0.9f}, {1200, 120}, 80)
        .SetTextKey("Profile.Leaderboard");
    const auto best = GameServices::BestScores(GameServices::LeaderboardId(), kRows);
    if (best.empty())
        OverlayBuilder::AddLabel(screen, "Empty", "", {0.5f, 0.5f}, {1200, 100}, 56)
            .SetTextKey("Leaderboard.Empty");
    for (std::size_t i = 0; i < best.size(); ++i) {
        const float y = 0.78f - 0.065f * static_cast<float>(i);
        OverlayBuilder::AddLabel(screen, "Row" + std::to_string(i + 1),
                                 std::to_string(i + 1) + ".  " + ShownName(best[i].player) + "   " +
                                     std::to_string(best[i].score),
                                 {0.5f, y}, {1200, 70}, 48);
    }
    auto& close = OverlayBuilder::AddButton(screen, "Close", "X", {0.94f, 0.9f}, {150, 150},
                                            [screen = engine::Ref<engine::GameObject>(&screen)] {
                                                if (screen)
                                                    engine::GameObject::Destroy(screen.get());
                                            });
    close.gameObject().AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
}

}  // namespace sdk
