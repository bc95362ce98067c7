#pragma once

#include <string>

#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Consent.h"

namespace sdk {

// The advertising SDK as the game uses it: setup switches, initialisation, whether a video
// is ready, showing one. Results reach the rewarded-video listener on the frame loop.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void setTesting(bool testing) = 0;
    virtual void setLogLevel(AdLogLevel level) = 0;
    virtual void disableLocationPermissionCheck() = 0;
    virtual void disableWriteExternalStoragePermissionCheck() = 0;
    virtual void setAutoCache(int adTypes, bool autoCache) = 0;
    virtual void setChildDirectedTreatment(bool childDirected) = 0;
    virtual void initialize(const std::string& appKey, int adTypes, bool hasConsent) = 0;
    virtual void updateConsent(const Consent& consent) = 0;

    virtual bool isLoaded(int adType) const = 0;
    // False when nothing could be shown; the listener hears onRewardedVideoShowFailed.
    virtual bool show(int adType, const std::string& placement) = 0;

    // Advances loads and the video on the frame loop's real clock.
    virtual void Update(double realClock) = 0;
};

}  // namespace sdk
