#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdk/AdService.h"
#include "replay/Replay.h"

namespace replay {

// The advertising SDK while a replay plays: a rewarded video is ready exactly when it was in
// the recording, and each video ends as it did there, in the same frame. The video itself
// never plays, so nothing of it can take the game's input.
class ReplayAdService final : public sdk::AdService {
public:
    explicit ReplayAdService(const Replay& replay);

    void setTesting(bool) override {}
    void setLogLevel(sdk::AdLogLevel) override {}
    void disableLocationPermissionCheck() override {}
    void disableWriteExternalStoragePermissionCheck() override {}
    void setAutoCache(int, bool) override {}
    void setChildDirectedTreatment(bool) override {}
    void initialize(const std::string&, int, bool) override {}
    void updateConsent(const sdk::Consent&) override {}
    bool isLoaded(int adType) const override;
    bool show(int adType, const std::string& placement) override;
    // Before each frame: the readiness and the endings the recording has for it.
    void Update(double realClock) override;

private:
    std::vector<ReplayEvent> events_;  // the recording's video events, in order
    long long startFrame_ = 0;
    std::size_t next_ = 0;
    bool ready_ = false;
};

}  // namespace replay
