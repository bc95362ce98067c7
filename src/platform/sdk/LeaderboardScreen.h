#pragma once

#include "platform/engine/Component.h"

namespace sdk {

// The game services' leaderboard screen: the best scores kept in the profile file.
class LeaderboardScreen : public engine::Component {
public:
    static constexpr const char* kObjectName = "LeaderboardScreen";
    static constexpr int kRows = 10;
    static constexpr const char* kPlayerKey = "Leaderboard.Player";
    static void Open();
};

}  // namespace sdk
