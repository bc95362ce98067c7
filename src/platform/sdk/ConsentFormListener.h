#pragma once

#include "platform/sdk/Consent.h"

namespace sdk {

// Follows a consent form. It must outlive the form.
class ConsentFormListener {
public:
    virtual ~ConsentFormListener() = default;
    virtual void onConsentFormLoaded() = 0;
    virtual void onConsentFormError(const ConsentError* error) = 0;
    virtual void onConsentFormOpened() = 0;
    virtual void onConsentFormClosed(const Consent& consent) = 0;
};

}  // namespace sdk
