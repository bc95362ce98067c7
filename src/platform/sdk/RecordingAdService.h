#pragma once

#include <string>
#include <vector>

#include "platform/sdk/AdService.h"

namespace sdk {

// Remembers every call in order and shows a video only when told one is ready: the
// advertising SDK of tests. Tests play the SDK's part by calling the listener.
class RecordingAdService final : public AdService {
public:
    void setTesting(bool testing) override;
    void setLogLevel(AdLogLevel level) override;
    void disableLocationPermissionCheck() override;
    void disableWriteExternalStoragePermissionCheck() override;
    void setAutoCache(int adTypes, bool autoCache) override;
    void setChildDirectedTreatment(bool childDirected) override;
    void initialize(const std::string& appKey, int adTypes, bool hasConsent) override;
    void updateConsent(const Consent& consent) override;
    bool isLoaded(int adType) const override { return adType == AdType::REWARDED_VIDEO && ready_; }
    bool show(int adType, const std::string& placement) override;
    void Update(double) override {}

    void SetReady(bool ready) { ready_ = ready; }
    // One line per call, e.g. "setAutoCache(128, true)"; the key shows as its length only.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& shownPlacements() const { return shown_; }

private:
    std::vector<std::string> calls_;
    std::vector<std::string> shown_;
    bool ready_ = false;
};

}  // namespace sdk
