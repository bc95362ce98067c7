#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace sdk {

// The game services' leaderboard screen: the best scores kept in the profile file and,
// while the shared leaderboard is on, beside them the top of the shared board with the
// player's rank there, which come in while the screen is up.
class LeaderboardScreen : public engine::Component {
public:
    static constexpr const char* kObjectName = "LeaderboardScreen";
    static constexpr int kRows = 10;
    static constexpr const char* kPlayerKey = "Leaderboard.Player";
    // The shared board's states, one label each, of which one shows.
    static constexpr const char* kLoadingKey = "Leaderboard.Loading";
    static constexpr const char* kOfflineKey = "Leaderboard.Offline";
    static constexpr const char* kRankKey = "Leaderboard.YourRank";
    static constexpr const char* kNoRankKey = "Leaderboard.NoRank";
    // Offline while a new name waits to be sent too.
    static constexpr const char* kOfflineNameKey = "Leaderboard.OfflineName";
    // The player's name on the shared board, with the button that opens the name panel.
    static constexpr const char* kNameKey = "Leaderboard.YourName";
    static constexpr const char* kRenameButton = "Rename";
    static void Open();

    // The shared board's rows and state as they are now; the screen never waits for them.
    void Update() override;

private:
    void ShowShared();
    engine::GameObject* Child(const std::string& name) const;
};

}  // namespace sdk
