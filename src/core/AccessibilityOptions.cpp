/*
 * Reads and writes two on/off choices straight through the preferences store, with no cached copy,
 * so a change shows at the next read.
 */
#include "core/AccessibilityOptions.h"

#include <string_view>

#include "platform/prefs/Preferences.h"

namespace {
bool Read(std::string_view key) {
    // A missing key reads as off; any stored number but 0 reads as on.
    const auto stored = prefs::Preferences::Store().GetInt(key);
    return stored && *stored != 0;
}
void Write(std::string_view key, bool value) {
    prefs::Preferences::Store().SetInt(key, value ? 1 : 0);
}
}  // namespace

bool AccessibilityOptions::TapToToggle() {
    return Read(kTapToToggleKey);
}

void AccessibilityOptions::SetTapToToggle(bool value) {
    Write(kTapToToggleKey, value);
}

bool AccessibilityOptions::ReducedMotion() {
    return Read(kReducedMotionKey);
}

void AccessibilityOptions::SetReducedMotion(bool value) {
    Write(kReducedMotionKey, value);
}
