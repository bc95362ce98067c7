#pragma once

#include <filesystem>

namespace app {

// The platform services of one run, set up from content/settings.json and the data folder:
// rewarded videos and consent, analytics, game services with the leaderboard in the
// profile file, the install referrer.
class PlatformServices {
public:
    static void Start(const std::filesystem::path& contentDir,
                      const std::filesystem::path& dataFolder);
    // Once per frame: the ad service's clock and the callbacks waiting for the frame loop.
    static void Pump();
    // At exit: waits for answers still on their way from other threads.
    static void Stop();
};

}  // namespace app
