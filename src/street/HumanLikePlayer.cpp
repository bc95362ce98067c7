/*
 * Turns what is seen into held buttons, one frame per call of Next. Each sight is stamped and
 * queued, the newest one at least kReactionSeconds old is acted on, and the hands are kept for the
 * next frame. A running tap comes first, then a running hold, and only free hands start something
 * new. The seed fixes every draw.
 */
#include "street/HumanLikePlayer.h"

#include <algorithm>
#include <cmath>

HumanLikePlayer::HumanLikePlayer(std::uint32_t seed) : random_(seed) {
    DrawNextHold();
    lateStealth_ = Uniform(kLateStealthMin, kLateStealthMax);
}

float HumanLikePlayer::Uniform(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random_);
}

float HumanLikePlayer::BlindTapsPerSecondNow() const {
    // From 1/5000 the rate doubles every 22 seconds and meets the cap of 1/4 after about 226
    // seconds, when it has grown 1250 times.
    return std::min(kMostBlindTapsPerSecond,
                    kBlindTapsPerSecond * std::exp2(now_ / kBlindTapsDoubleEverySeconds));
}

void HumanLikePlayer::DrawNextHold() {
    lateStart_ = Uniform(kLateStartMin, kLateStartMax);
    earlyEnd_ = Uniform(kEarlyEndMin, kEarlyEndMax);
}

HumanLikePlayer::Hands HumanLikePlayer::Next(const Sight& now, float seconds) {
    now_ += seconds;
    eyes_.push_back({now_, now});
    // Act on the latest sight that is at least a reaction time old.
    if (eyes_.front().at > now_ - kReactionSeconds) return hands_;
    while (eyes_.size() > 1 && eyes_[1].at <= now_ - kReactionSeconds) eyes_.pop_front();
    const Sight& seen = eyes_.front().sight;
    coverSeenFor_ = seen.coverLeft > 0 ? coverSeenFor_ + seconds : 0;

    if (blindTapLeft_ > 0) {
        blindTapLeft_ -= seconds;
        hands_.fart = blindTapLeft_ > 0;
        return hands_;
    }
    if (hands_.stealth) {
        if (seen.coverLeft > 0 || seen.bar <= kStealthEndsAt || seen.stealth <= 0) {
            hands_.stealth = false;
            lateStealth_ = Uniform(kLateStealthMin, kLateStealthMax);
        }
        return hands_;
    }
    if (hands_.fart) {
        if (seen.coverLeft <= earlyEnd_) {
            hands_.fart = false;
            DrawNextHold();
        }
        return hands_;
    }
    if (Uniform(0, 1) < BlindTapsPerSecondNow() * seconds) {
        blindTapLeft_ = kBlindTapSeconds;
        hands_.fart = true;
        return hands_;
    }
    if (seen.coverLeft <= 0 && seen.bar >= lateStealth_ && seen.stealth > 0) {
        hands_.stealth = true;
    } else if (coverSeenFor_ >= lateStart_ && seen.coverLeft > earlyEnd_) {
        // The hold starts only with more than earlyEnd_ left, or the next frame could end it at
        // once.
        hands_.fart = true;
    }
    return hands_;
}
