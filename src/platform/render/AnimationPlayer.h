#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Affine2.h"
#include "platform/render/AnimationState.h"
#include "platform/render/SkeletonData.h"

namespace render {

// Which playing animations a fade-in sends away.
enum class FadeOutMode { None, SameLayer, SameGroup, SameLayerAndGroup, All };

// Plays a skeleton's named animations: one at a time with Play, or fading from one into
// another with FadeIn. Blends the playing animations by weight into the bones' pose.
class AnimationPlayer {
public:
    static constexpr int kDefault = -1;  // play count or fade time of the animation itself

    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
    const SkeletonData* skeleton() const { return skeleton_.get(); }

    bool HasAnimation(std::string_view name) const;
    std::vector<std::string> animationNames() const;

    // Plays `name` from its start, dropping every other animation at once. `playTimes`: 0
    // loops, kDefault takes the animation's own count. Null (and a log line) for an unknown name.
    std::shared_ptr<const AnimationState> Play(std::string_view name, int playTimes = kDefault);
    // Starts `name` with its weight rising over `fadeInTime` seconds while the animations
    // chosen by `mode` fade out over the same time.
    std::shared_ptr<const AnimationState> FadeIn(std::string_view name, float fadeInTime = kDefault,
                                                 int playTimes = kDefault, int layer = 0,
                                                 std::string group = {},
                                                 FadeOutMode mode = FadeOutMode::SameLayerAndGroup);
    void Stop();

    void Advance(float seconds);

    // About the animation started last.
    const std::string& lastAnimationName() const;
    std::shared_ptr<const AnimationState> lastAnimationState() const { return last_; }
    bool isCompleted() const { return last_ && last_->isCompleted(); }
    bool isPlaying() const { return last_ && last_->isPlaying(); }
    // The state of `name` among those still held (playing or fading), else null.
    std::shared_ptr<const AnimationState> GetState(std::string_view name) const;
    std::size_t stateCount() const { return states_.size(); }

    // Each bone's placement in the skeleton's space for the current blend.
    std::vector<Affine2> BonePlacements() const;

private:
    std::shared_ptr<AnimationState> Start(std::string_view name, float fadeInTime, int playTimes,
                                          int layer, std::string group);

    std::shared_ptr<const SkeletonData> skeleton_;
    std::vector<std::shared_ptr<AnimationState>> states_;
    std::shared_ptr<AnimationState> last_;
};

}  // namespace render
