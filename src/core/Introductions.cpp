#include "core/Introductions.h"

#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"

namespace {
long long StoredFlags() {
    // Unreadable or absent: nothing introduced yet (the hint shows once more, nothing is lost).
    return prefs::Preferences::Store().GetInt(Introductions::kPreferencesKey).value_or(0);
}
}  // namespace

bool Introductions::Seen(Topic topic) {
    return (StoredFlags() & static_cast<long long>(topic)) != 0;
}

void Introductions::MarkSeen(Topic topic) {
    const long long flags = StoredFlags();
    const long long seen = flags | static_cast<long long>(topic);
    if (seen != flags) prefs::Preferences::Store().SetInt(kPreferencesKey, seen);
}
