#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/LeaderboardStore.h"

namespace sdk {

enum class SignInStatus { Success = 0, Canceled = 1, Failed = 2 };

// The game-services SDK, locally: a sign-in that answers from another thread, and
// leaderboards kept in the profile file with a screen that lists them.
class GameServices {
public:
    using SignInCallback = std::function<void(SignInStatus)>;

    static void Configure(std::shared_ptr<LeaderboardStore> store, bool signInSucceeds,
                          std::string playerName);
    // The leaderboard the game reports the player's experience to (a build setting).
    static void SetLeaderboardId(std::string id);
    static const std::string& LeaderboardId();
    static void Activate();
    static void Authenticate(bool allowPrompts, SignInCallback callback);
    static bool IsSignedIn();
    static const std::string& PlayerName();

    // Fire and forget: the result goes to the callback, if there is one. Refused while
    // nobody is signed in.
    static void ReportScore(std::int64_t score, const std::string& leaderboardId,
                            std::function<void(bool)> done);
    static std::vector<LeaderboardEntry> BestScores(const std::string& leaderboardId, int count);

    // What showing the leaderboard screen does; set by the interface layer.
    static void SetLeaderboardScreen(std::function<void()> show);
    static void ShowLeaderboardUI();

    static void JoinAll();
    static void Reset();
};

}  // namespace sdk
