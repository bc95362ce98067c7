#pragma once

#include <string>

namespace sdk {

// Receives the rewarded-video events; the SDK keeps one (the one registered last). A
// listener that goes away stops being the SDK's listener, so no event reaches it after.
class RewardedVideoListener {
public:
    RewardedVideoListener() = default;
    RewardedVideoListener(const RewardedVideoListener&) = delete;
    RewardedVideoListener& operator=(const RewardedVideoListener&) = delete;
    virtual ~RewardedVideoListener();

    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

}  // namespace sdk
