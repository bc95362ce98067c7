#pragma once

#include <string>

#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentInfoUpdateListener.h"

namespace sdk {

// The consent manager: keeps the player's choice in the preferences store and answers an
// update on the frame loop.
class ConsentManager {
public:
    static constexpr const char* kPreferenceKey = "AdsConsentStatus";

    static ConsentManager& getInstance();

    void requestConsentInfoUpdate(const std::string& appKey, ConsentInfoUpdateListener* listener);
    Consent getConsent() const;
    void SetStatus(ConsentStatus status);

private:
    ConsentManager() = default;
};

}  // namespace sdk
