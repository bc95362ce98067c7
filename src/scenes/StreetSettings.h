#pragma once

#include <string>

namespace scenes {

// The build settings the street screen hands to its components (content/settings.json):
// the leaderboard of the player's experience and the game's store page. Read once; a
// missing file or member leaves the setting empty with one error line. Never logged.
class StreetSettings {
public:
    static const std::string& LeaderboardId();
    static const std::string& StorePageUrl();
};

}  // namespace scenes
