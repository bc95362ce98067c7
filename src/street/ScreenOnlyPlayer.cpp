#include "street/ScreenOnlyPlayer.h"

using Badge = ScreenOnlyPlayer::Sight::Badge;

// The picture seen is a reaction time old: the cover it promised may have run down by as
// much since, and the hand takes that long again to let go.
bool ScreenOnlyPlayer::CoverLastsForAHold(const Sight& seen) {
    if (seen.badge == Badge::Covered) return true;
    if (seen.badge != Badge::Ending) return false;
    return seen.drain * kDrainSeconds > kReactionSeconds + kLetGoMargin;
}

ScreenOnlyPlayer::Hands ScreenOnlyPlayer::Next(const Sight& now, float seconds) {
    now_ += seconds;
    eyes_.push_back({now_, now});
    if (eyes_.front().at > now_ - kReactionSeconds) return hands_;  // nothing seen yet
    while (eyes_.size() > 1 && eyes_[1].at <= now_ - kReactionSeconds) eyes_.pop_front();
    const Sight& seen = eyes_.front().sight;

    const bool cover = CoverLastsForAHold(seen);
    if (hands_.stealth) {
        hands_.stealth = !cover && seen.bar > kStealthUntil && seen.stealth > 0;
        return hands_;
    }
    if (!cover && seen.badge == Badge::NoCover && seen.bar >= kStealthFrom && seen.stealth > 0) {
        hands_ = {false, true};
        return hands_;
    }
    // A new hold starts only on a lit badge; a hold goes on into the amber one.
    hands_.fart = hands_.fart ? cover : seen.badge == Badge::Covered;
    return hands_;
}
