#pragma once

#include <string>

namespace scenes {

// The build settings the screens hand to their components (content/settings.json): the
// leaderboard of the player's experience, the game's store page and the privacy-policy
// page. Read once; a missing file or member leaves the setting empty with one error line.
// Only a run without a browser writes a page's address to the log, when asked to open it.
class StreetSettings {
public:
    static const std::string& LeaderboardId();
    static const std::string& StorePageUrl();
    static const std::string& PrivacyPolicyUrl();
};

}  // namespace scenes
