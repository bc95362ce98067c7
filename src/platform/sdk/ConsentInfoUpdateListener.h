#pragma once

#include "platform/sdk/Consent.h"

namespace sdk {

// Answers a consent-information update. It must outlive the request.
class ConsentInfoUpdateListener {
public:
    virtual ~ConsentInfoUpdateListener() = default;
    virtual void onConsentInfoUpdated(const Consent& consent) = 0;
    // `error` may be null.
    virtual void onFailedToUpdateConsentInfo(const ConsentError* error) = 0;
};

}  // namespace sdk
