/*
 * Plays a skeleton's animations and blends them into one placement per bone. Play and FadeIn get a
 * new state from Start and add it to the list, Advance moves the states on and drops finished
 * ones, and BonePlacements sums what the remaining ones contribute by weight. The most recently
 * started state is also held apart from the list, so its name is still known after it ends.
 */
#include "platform/render/AnimationPlayer.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace render {

namespace {
bool SentAway(const AnimationState& s, FadeOutMode mode, int layer, const std::string& group) {
    switch (mode) {
        case FadeOutMode::None:
            return false;
        case FadeOutMode::SameLayer:
            return s.layer() == layer;
        case FadeOutMode::SameGroup:
            return s.group() == group;
        case FadeOutMode::SameLayerAndGroup:
            return s.layer() == layer && s.group() == group;
        case FadeOutMode::All:
            return true;
    }
    return false;
}
}  // namespace

void AnimationPlayer::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
    // The states were built from the old skeleton's animations, and their timelines refer to its
    // bones by index, so they can't carry over to another one.
    states_.clear();
    last_.reset();
    skeleton_ = std::move(skeleton);
}

bool AnimationPlayer::HasAnimation(std::string_view name) const {
    return skeleton_ && skeleton_->FindAnimation(name);
}

std::vector<std::string> AnimationPlayer::animationNames() const {
    std::vector<std::string> names;
    if (skeleton_) {
        for (const auto& a : skeleton_->animations) names.push_back(a.name);
    }
    return names;
}

// Only creates the state; the caller decides what happens to those already playing. An unknown
// name, or no skeleton, logs an error and gives null.
std::shared_ptr<AnimationState> AnimationPlayer::Start(std::string_view name, float fadeInTime,
                                                       int playTimes, int layer,
                                                       std::string group) {
    const AnimationData* data = skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
    if (!data) {
        engine::Log::Error("Skeleton \"" + (skeleton_ ? skeleton_->name : std::string()) +
                           "\" has no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (playTimes < 0) playTimes = data->playTimes;
    // A negative time means "use the default": first the animation's own, then the skeleton's if
    // that is negative too. An explicit 0 is kept as it is.
    if (fadeInTime < 0)
        fadeInTime = data->fadeInTime >= 0 ? data->fadeInTime : skeleton_->defaultFadeInTime;
    return std::make_shared<AnimationState>(*data, playTimes, fadeInTime, layer, std::move(group));
}

std::shared_ptr<const AnimationState> AnimationPlayer::Play(std::string_view name, int playTimes) {
    auto state = Start(name, 0, playTimes, 0, {});
    // Returning before the list is touched leaves the current animations playing when the name is
    // unknown.
    if (!state) return nullptr;
    states_.assign(1, state);
    last_ = state;
    return state;
}

std::shared_ptr<const AnimationState> AnimationPlayer::FadeIn(std::string_view name,
                                                              float fadeInTime, int playTimes,
                                                              int layer, std::string group,
                                                              FadeOutMode mode) {
    // The group is copied, not moved, because the loop below still compares against it.
    auto state = Start(name, fadeInTime, playTimes, layer, group);
    if (!state) return nullptr;
    // Taken from the state, where defaults are already resolved, so the outgoing animations fade
    // over the same time as the new one.
    const float fade = state->fadeInTime();
    for (auto& s : states_) {
        if (SentAway(*s, mode, layer, group)) s->FadeOut(fade);
    }
    std::erase_if(states_, [](const auto& s) { return s->isFinished(); });
    // Added after the fade-out loop, or the new state could match the mode and send itself away.
    // The newest state is therefore at the back.
    states_.push_back(state);
    last_ = state;
    return state;
}

void AnimationPlayer::Stop() {
    states_.clear();
    last_.reset();
}

void AnimationPlayer::Advance(float seconds) {
    for (auto& s : states_) s->Advance(seconds);
    // last_ is left alone, so a finished animation can still be named by lastAnimationName.
    std::erase_if(states_, [](const auto& s) { return s->isFinished(); });
}

const std::string& AnimationPlayer::lastAnimationName() const {
    static const std::string none;
    return last_ ? last_->name() : none;
}

std::shared_ptr<const AnimationState> AnimationPlayer::GetState(std::string_view name) const {
    // Searching from the back finds the newest state when several share a name.
    for (auto it = states_.rbegin(); it != states_.rend(); ++it) {
        if ((*it)->name() == name) return *it;
    }
    return nullptr;
}

// Adds the weighted offsets of the playing states to each bone's rest pose, then chains the bones
// to their parents. Weights are summed as they are, not normalized, and a bone without offsets
// keeps its rest pose.
std::vector<Affine2> AnimationPlayer::BonePlacements() const {
    std::vector<Affine2> placements;
    if (!skeleton_) return placements;
    const auto& bones = skeleton_->bones;
    struct Offset {
        float rotation = 0;
        engine::Vec2 translate;
        engine::Vec2 scale;  // weighted (s - 1)
    };
    std::vector<Offset> offsets(bones.size());
    for (const auto& s : states_) {
        const float w = s->weight();
        if (w <= 0) continue;
        const float t = s->LocalTime();
        for (const BoneTimeline& tl : s->data().timelines) {
            // A timeline whose bone index is outside the list is skipped, as it would write past
            // the offsets.
            if (tl.bone < 0 || static_cast<std::size_t>(tl.bone) >= bones.size()) continue;
            Offset& o = offsets[static_cast<std::size_t>(tl.bone)];
            o.rotation += tl.rotate.Sample(t, {}).x * w;
            o.translate = o.translate + tl.translate.Sample(t, {}) * w;
            // Scale is summed as its distance from 1, so weight 0 changes nothing: a scale of 3 at
            // weight 0.5 adds 1, and the bone is drawn at 1 + 1 = 2 times its rest scale.
            o.scale = o.scale + (tl.scale.Sample(t, {1, 1}) - engine::Vec2{1, 1}) * w;
        }
    }
    placements.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        const Offset& o = offsets[i];
        const Affine2 local =
            Affine2::Place(b.position + o.translate, b.rotation + o.rotation,
                           {b.scale.x * (1 + o.scale.x), b.scale.y * (1 + o.scale.y)});
        // Parents come before their children in the bone list.
        placements[i] = b.parent >= 0 && static_cast<std::size_t>(b.parent) < i
                            ? placements[static_cast<std::size_t>(b.parent)] * local
                            : local;
    }
    return placements;
}

}  // namespace render
