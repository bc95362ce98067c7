/*
 * Turns calls to the advertising interface into lines of text that a test can compare in order.
 * Each recorded method appends its name and arguments to calls_, while isLoaded and Update leave
 * no trace. show also consults the readiness set by SetReady and keeps the placements it accepted
 * in a second list.
 */
#include "platform/sdk/RecordingAdService.h"

namespace sdk {

namespace {
const char* Flag(bool value) {
    return value ? "true" : "false";
}
const char* LevelName(AdLogLevel level) {
    switch (level) {
        case AdLogLevel::none:
            return "none";
        case AdLogLevel::debug:
            return "debug";
        case AdLogLevel::verbose:
            return "verbose";
    }
    // Reached when the level holds a value outside the three above.
    return "?";
}
}  // namespace

void RecordingAdService::setTesting(bool testing) {
    calls_.push_back(std::string("setTesting(") + Flag(testing) + ")");
}
void RecordingAdService::setLogLevel(AdLogLevel level) {
    calls_.push_back(std::string("setLogLevel(") + LevelName(level) + ")");
}
void RecordingAdService::disableLocationPermissionCheck() {
    calls_.push_back("disableLocationPermissionCheck()");
}
void RecordingAdService::disableWriteExternalStoragePermissionCheck() {
    calls_.push_back("disableWriteExternalStoragePermissionCheck()");
}
void RecordingAdService::setAutoCache(int adTypes, bool autoCache) {
    calls_.push_back("setAutoCache(" + std::to_string(adTypes) + ", " + Flag(autoCache) + ")");
}
void RecordingAdService::setChildDirectedTreatment(bool childDirected) {
    calls_.push_back(std::string("setChildDirectedTreatment(") + Flag(childDirected) + ")");
}
void RecordingAdService::initialize(const std::string& appKey, int adTypes, bool hasConsent) {
    // A 48-character key with types 128 and consent given is recorded as "initialize(key of 48,
    // 128, true)".
    calls_.push_back("initialize(key of " + std::to_string(appKey.size()) + ", " +
                     std::to_string(adTypes) + ", " + Flag(hasConsent) + ")");
}
// Of the consent, just the status is recorded.
void RecordingAdService::updateConsent(const Consent& consent) {
    calls_.push_back(std::string("updateConsent(") + Consent::StatusName(consent.status) + ")");
}
bool RecordingAdService::show(int adType, const std::string& placement) {
    calls_.push_back("show(" + std::to_string(adType) + ", " + placement + ")");
    // A refused show stays in calls_ but does not reach shown_. Readiness is not used up by a
    // show, so later ones succeed until SetReady(false).
    if (!isLoaded(adType)) return false;
    shown_.push_back(placement);
    return true;
}

}  // namespace sdk
