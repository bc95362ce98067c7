#include "core/profile/ProfileFormat.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"

namespace profile {

void ProfileFormat::Migrate() {
    auto& store = prefs::Preferences::Store();
    const auto stored = store.GetInt(kKey);
    if (stored == kVersion) return;
    if (stored && *stored > kVersion) {
        engine::Log::Warning("Profile: stored format version " + std::to_string(*stored) +
                             " is newer than this build's " + std::to_string(kVersion) +
                             "; the records are read as far as this build knows them");
        return;
    }
    // Versions before 1 (no key, or a stored value that is no version) have the format of
    // version 1: nothing to change yet. A later format migrates here, step by step.
    store.SetInt(kKey, kVersion);
}

}  // namespace profile
