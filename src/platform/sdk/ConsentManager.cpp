/*
 * Keeps the consent status as an integer in the preferences and reads it afresh each time. An
 * update request only checks the form of the key, then posts its answer.
 */
#include "platform/sdk/ConsentManager.h"

#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/sdk/AppKey.h"
#include "platform/sdk/FrameLoopQueue.h"

namespace sdk {

ConsentManager& ConsentManager::getInstance() {
    static ConsentManager manager;
    return manager;
}

Consent ConsentManager::getConsent() const {
    // The default 0 equals UNKNOWN, so a missing entry reads as no choice yet.
    const long long stored = prefs::Preferences::Store().GetInt(kPreferenceKey, 0);
    // A value the game never wrote (an edited file) is read as no choice yet.
    if (stored < 0 || stored > static_cast<long long>(ConsentStatus::PERSONALIZED)) return {};
    return {static_cast<ConsentStatus>(stored)};
}

void ConsentManager::SetStatus(ConsentStatus status) {
    prefs::Preferences::Store().SetInt(kPreferenceKey, static_cast<long long>(status));
}

void ConsentManager::requestConsentInfoUpdate(const std::string& appKey,
                                              ConsentInfoUpdateListener* listener) {
    if (!listener) return;
    // Checked now, so the queued work need not hold the key; the consent is read later and
    // includes a choice made meanwhile.
    const bool keyOk = AppKey::IsWellFormed(appKey);
    FrameLoopQueue::Post([this, listener, keyOk] {
        if (keyOk) {
            listener->onConsentInfoUpdated(getConsent());
            return;
        }
        // Lives only for the call below, so a listener must copy what it keeps.
        const ConsentError error{"The application key is missing or malformed", 3};
        listener->onFailedToUpdateConsentInfo(&error);
    });
}

}  // namespace sdk
