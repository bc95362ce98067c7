#pragma once

#include <string>

namespace sdk {

// Receives the rewarded-video events; the SDK keeps one (the one registered last). A
// listener that goes away stops being the SDK's listener, so no event reaches it after.
// Every event does nothing unless the listener overrides it.
class RewardedVideoListener {
public:
    RewardedVideoListener() = default;
    RewardedVideoListener(const RewardedVideoListener&) = delete;
    RewardedVideoListener& operator=(const RewardedVideoListener&) = delete;
    virtual ~RewardedVideoListener();

    virtual void onRewardedVideoLoaded(bool) {}
    virtual void onRewardedVideoFailedToLoad() {}
    virtual void onRewardedVideoShowFailed() {}
    virtual void onRewardedVideoShown() {}
    virtual void onRewardedVideoFinished(double, const std::string&) {}
    virtual void onRewardedVideoClosed(bool) {}
    virtual void onRewardedVideoExpired() {}
    virtual void onRewardedVideoClicked() {}
};

}  // namespace sdk
