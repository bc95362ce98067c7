/*
 * Answers the game's rewarded-video calls from a replay's events. The constructor picks out the
 * video events, Update walks them once with next_, and isLoaded and show go by the ready_ flag it
 * keeps. Update must run before each frame, or readiness and endings arrive late.
 */
#include "replay/ReplayAdService.h"

#include "platform/engine/Time.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/RewardedVideoListener.h"

namespace replay {

namespace {
using Kind = ReplayEvent::Kind;
using Outcome = ReplayEvent::VideoOutcome;
}  // namespace

ReplayAdService::ReplayAdService(const Replay& replay)
    : startFrame_(replay.clocks.frame), ready_(replay.videoReady) {
    for (const ReplayEvent& e : replay.events) {
        if (e.kind == Kind::Video || e.kind == Kind::VideoReady) events_.push_back(e);
    }
}

bool ReplayAdService::isLoaded(int adType) const {
    // adType is a bit mask; without the rewarded-video bit nothing counts as loaded.
    return (adType & sdk::AdType::REWARDED_VIDEO) && ready_;
}

bool ReplayAdService::show(int adType, const std::string&) {
    // As the SDK answers: a video that is not ready fails at once, a ready one starts.
    if (!isLoaded(adType)) {
        sdk::Ads::Deliver([](sdk::RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
        return false;
    }
    ready_ = false;
    sdk::Ads::Deliver([](sdk::RewardedVideoListener& l) { l.onRewardedVideoShown(); });
    return true;
}

void ReplayAdService::Update(double) {
    // Called between frames: what the recording saw before the coming frame.
    const long long frame = engine::Time::frameCount + 1 - startFrame_;
    // Frames count from startFrame_: if that is 100 and the engine stands at 104, the coming frame
    // is 5 and events up to 5 are due.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = events_[next_];
        if (e.kind == Kind::VideoReady) {
            ready_ = e.ready;
            continue;
        }
        const Outcome outcome = e.video;
        sdk::Ads::Deliver([outcome](sdk::RewardedVideoListener& l) {
            if (outcome == Outcome::Failed) {
                l.onRewardedVideoShowFailed();
                return;
            }
            // A video watched to its end reports the reward first and then its closing, with true.
            if (outcome == Outcome::Finished) l.onRewardedVideoFinished(1, "reward");
            l.onRewardedVideoClosed(outcome == Outcome::Finished);
        });
    }
}

}  // namespace replay
