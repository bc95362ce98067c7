#pragma once

#include <string>

#include "platform/render/SkeletonData.h"

namespace render {

// One animation as it plays on a skeleton: its time, how often it has played, and its
// weight while it fades in or out. Shared with callers, so a routine may hold it and ask
// whether it has completed after the player has let it go.
class AnimationState {
public:
    AnimationState(const AnimationData& data, int playTimes, float fadeInTime, int layer,
                   std::string group);

    const std::string& name() const { return data_->name; }
    int layer() const { return layer_; }
    const std::string& group() const { return group_; }
    int playTimes() const { return playTimes_; }  // 0 loops forever
    int currentPlayTimes() const;
    float currentTime() const { return time_; }
    float weight() const { return weight_; }
    float fadeInTime() const { return fadeInTime_; }
    // Played all its times (never for a looping animation).
    bool isCompleted() const { return completed_; }
    bool isPlaying() const { return !completed_ && !fadingOut_; }
    bool isFadingOut() const { return fadingOut_; }
    // Faded out completely: the player drops it.
    bool isFinished() const { return fadingOut_ && weight_ <= 0; }

    void Advance(float seconds);
    void FadeOut(float seconds);
    const AnimationData& data() const { return *data_; }
    // Time within the current play, for sampling the timelines.
    float LocalTime() const;

private:
    const AnimationData* data_;
    int playTimes_;
    int layer_;
    std::string group_;
    float time_ = 0;
    float weight_ = 0;
    float fadeInTime_ = 0;
    float fadeOutTime_ = 0;
    float fadeFrom_ = 1;
    float fadeClock_ = 0;
    bool fadingOut_ = false;
    bool completed_ = false;
};

}  // namespace render
