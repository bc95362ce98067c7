/*
 * Runs one animation's clock and its blend weight, and turns the clock into a play count and a
 * sampling time. Advance moves both until FadeOut is called; after that the clock stands still and
 * the weight falls to 0. Both fades share one fade clock, so FadeOut restarts it.
 */
#include "platform/render/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace render {

AnimationState::AnimationState(const AnimationData& data, int playTimes, float fadeInTime,
                               int layer, std::string group)
    : data_(&data),
      playTimes_(std::max(0, playTimes)),
      layer_(layer),
      group_(std::move(group)),
      fadeInTime_(std::max(0.0f, fadeInTime)) {
    weight_ = fadeInTime_ > 0 ? 0 : 1;
    // A counted animation without length is complete from the start; a looping one never
    // completes.
    completed_ = playTimes_ > 0 && data_->duration <= 0;
}

int AnimationState::currentPlayTimes() const {
    if (data_->duration <= 0) return completed_ ? playTimes_ : 0;
    const int played = static_cast<int>(std::floor(time_ / data_->duration));
    return playTimes_ > 0 ? std::min(played, playTimes_) : played;
}

float AnimationState::LocalTime() const {
    const float d = data_->duration;
    if (d <= 0) return 0;
    // Holds the last frame: fmod would wrap the final time back to 0.
    if (completed_) return d;
    return std::fmod(time_, d);
}

void AnimationState::Advance(float seconds) {
    seconds = std::max(0.0f, seconds);
    fadeClock_ += seconds;
    if (fadingOut_) {
        weight_ = fadeOutTime_ > 0 ? fadeFrom_ * std::max(0.0f, 1 - fadeClock_ / fadeOutTime_) : 0;
        return;  // a fading animation holds its pose
    }
    weight_ = fadeInTime_ > 0 ? std::min(1.0f, fadeClock_ / fadeInTime_) : 1;
    if (completed_) return;
    time_ += seconds;
    if (playTimes_ > 0 && time_ >= data_->duration * static_cast<float>(playTimes_)) {
        time_ = data_->duration * static_cast<float>(playTimes_);
        completed_ = true;
    }
}

void AnimationState::FadeOut(float seconds) {
    if (fadingOut_) return;
    fadingOut_ = true;
    // Falling from the current weight avoids a jump when a fade-in is cut short: from 0.5 over 2
    // seconds, it is 0.25 after 1 second.
    fadeFrom_ = weight_;
    fadeOutTime_ = std::max(0.0f, seconds);
    fadeClock_ = 0;
    if (fadeOutTime_ <= 0) weight_ = 0;
}

}  // namespace render
