#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace prefs {
namespace {

constexpr const char* kGameFolder = "gassy-street";

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// The home folder from the user database, for a session started without $HOME.
const char* HomeOfUser() {
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : nullptr;
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    const char* home = std::getenv("HOME");
    return FromEnvironment(std::getenv("XDG_DATA_HOME"), IsSet(home) ? home : HomeOfUser());
}

std::filesystem::path DataFolder::FromEnvironment(const char* xdgDataHome, const char* home) {
    // A relative $XDG_DATA_HOME is invalid and ignored, as the base-directory rules say:
    // the profile must not move with the current directory.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / kGameFolder;
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    // No home at all: the working folder is the only place left.
    return std::filesystem::path(kGameFolder);
}

std::filesystem::path DataFolder::ProfileFile(const std::filesystem::path& folder) {
    return folder / kProfileFileName;
}

}  // namespace prefs
