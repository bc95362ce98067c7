#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The platform services of one run, set up from content/settings.json and the data folder:
// rewarded videos and consent, analytics, game services with the leaderboard in the
// profile file, the install referrer. Without a data folder (the demo on its own profile)
// analytics and the leaderboard stay in memory and no file of the player's is touched.
class PlatformServices {
public:
    // `scores`: the shared leaderboard's address given for this run, if any.
    static void Start(const std::filesystem::path& contentDir,
                      const std::optional<std::filesystem::path>& dataFolder,
                      const std::optional<std::string>& scores = {});
    // Once per frame: the ad service's clock and the callbacks waiting for the frame loop.
    static void Pump();
    // At exit: waits for answers still on their way from other threads.
    static void Stop();
};

}  // namespace app
