/*
 * Simulates rewarded videos with a small state machine driven by Update. A load request moves Idle
 * to WaitingToLoad, and later updates carry it through Loading to Loaded, or back to Idle when the
 * draw finds no video. show starts a loaded video, and FinishShow ends it from either the
 * countdown or the close button. Listener events go out through Ads::Deliver. Automatic caching
 * has to be on before initialize, which makes the first load request.
 */
#include "platform/sdk/LocalAdService.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/AppKey.h"

namespace sdk {

// Xorshift never leaves zero, so a seed of 0 is replaced by 1.
LocalAdService::LocalAdService(const SdkSettings& settings)
    : settings_(settings), random_(settings.adSeed == 0 ? 1u : settings.adSeed) {}

void LocalAdService::Say(const std::string& line) const {
    if (logLevel_ == AdLogLevel::verbose) engine::Log::Info("Ads: " + line);
}

double LocalAdService::Draw() {
    // xorshift32: the fill rate draws from its own source so ads never shift the game's
    // seeded random numbers.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Dividing by 2^32 gives a value above 0 and below 1, so a fill rate of 1 always loads and 0
    // never does. Seed 1 first yields 270369, about 0.00006.
    return static_cast<double>(random_) / 4294967296.0;
}

void LocalAdService::setAutoCache(int adTypes, bool autoCache) {
    if (adTypes & AdType::REWARDED_VIDEO) autoCache_ = autoCache;
}

void LocalAdService::initialize(const std::string& appKey, int adTypes, bool) {
    if (!(adTypes & AdType::REWARDED_VIDEO)) return;
    if (!AppKey::IsWellFormed(appKey)) {
        // The key itself is a secret: say what is wrong, never what it is.
        engine::Log::Error(
            "Ads: the application key setting is missing or is not 48 lowercase hexadecimal "
            "characters; no videos this run");
        return;
    }
    initialized_ = true;
    Say("initialised for rewarded videos");
    if (autoCache_) RequestLoad();
}

void LocalAdService::RequestLoad() {
    // A request made during a load, or while a video is ready or playing, changes nothing. The
    // load's start time is taken at the next Update, when now_ is fresh.
    if (state_ == State::Idle) state_ = State::WaitingToLoad;
}

bool LocalAdService::isLoaded(int adType) const {
    return (adType & AdType::REWARDED_VIDEO) && state_ == State::Loaded;
}

bool LocalAdService::show(int adType, const std::string& placement) {
    if (!(adType & AdType::REWARDED_VIDEO) || state_ != State::Loaded) {
        Say("no rewarded video ready for placement " + placement);
        Ads::Deliver([](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
        return false;
    }
    state_ = State::Showing;
    // The video is timed from the clock value of the latest Update.
    since_ = now_;
    Say("showing a rewarded video for placement " + placement);
    if (overlay_) overlay_(true);
    Ads::Deliver([](RewardedVideoListener& l) { l.onRewardedVideoShown(); });
    return true;
}

double LocalAdService::SecondsLeft() const {
    // With 30-second videos, one begun at 100 has 18 seconds left at 112. The result stops at 0
    // and is also 0 when nothing is showing.
    return IsShowing() ? std::max(0.0, settings_.adVideoSeconds - (now_ - since_)) : 0.0;
}

void LocalAdService::FinishShow(bool finished) {
    // Idle has to be set before the RequestLoad at the end, which ignores other states.
    state_ = State::Idle;
    if (overlay_) overlay_(false);
    Say(finished ? "rewarded video watched to the end" : "rewarded video closed early");
    if (finished) {
        // Copied into the callback, so it does not depend on this service.
        const double amount = settings_.adRewardAmount;
        const std::string name = settings_.adRewardName;
        Ads::Deliver(
            [amount, name](RewardedVideoListener& l) { l.onRewardedVideoFinished(amount, name); });
    }
    Ads::Deliver([finished](RewardedVideoListener& l) { l.onRewardedVideoClosed(finished); });
    if (autoCache_) RequestLoad();
}

void LocalAdService::CloseVideo() {
    // Closing counts as watched to the end if the countdown has already run out.
    if (IsShowing()) FinishShow(SecondsLeft() <= 0.0);
}

void LocalAdService::ClickVideo() {
    if (IsShowing()) Ads::Deliver([](RewardedVideoListener& l) { l.onRewardedVideoClicked(); });
}

void LocalAdService::Update(double realClock) {
    now_ = realClock;
    switch (state_) {
        case State::WaitingToLoad:
            state_ = State::Loading;
            since_ = now_;
            break;
        case State::Loading:
            // A load begun at 10 with adLoadSeconds of 2 reaches its draw at the first update from
            // 12 on.
            if (now_ - since_ < settings_.adLoadSeconds) break;
            if (Draw() < settings_.adFillRate) {
                state_ = State::Loaded;
                Say("rewarded video loaded");
                Ads::Deliver([](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
            } else {
                state_ = State::Idle;
                Say("no rewarded video to load");
                Ads::Deliver([](RewardedVideoListener& l) { l.onRewardedVideoFailedToLoad(); });
                if (autoCache_) RequestLoad();
            }
            break;
        case State::Showing:
            if (SecondsLeft() <= 0.0) FinishShow(true);
            break;
        case State::Idle:
        case State::Loaded:
            break;
    }
}

}  // namespace sdk
