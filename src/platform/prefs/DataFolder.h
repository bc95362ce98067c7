#pragma once

#include <filesystem>
#include <string_view>

namespace prefs {

// Where the player's files live: $XDG_DATA_HOME/gassy-street/, else
// $HOME/.local/share/gassy-street/. The app's --data-dir replaces the folder.
class DataFolder {
public:
    static constexpr std::string_view kProfileFileName = "profile.db";

    // The folder for this user's environment.
    static std::filesystem::path Default();
    // The same rule from given values (null or empty when unset), so it can be tested.
    static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
    static std::filesystem::path ProfileFile(const std::filesystem::path& folder);
};

}  // namespace prefs
