/*
 * Plays the states of a controller as offsets from a rest pose. Awake records that pose, and
 * Update does nothing until both it and a controller are there. Each update first follows a
 * transition, then adds the frame's time, then writes the sampled channels to the transform.
 * Parameters are kept by hash, so the name and hash forms of SetBool and GetBool reach the same
 * values.
 */
#include "platform/ui/Animator.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace ui {

std::int32_t Animator::StringToHash(std::string_view name) {
    // Unsigned, so that the multiplication wraps instead of overflowing.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<std::int32_t>(h);
}

void Animator::SetController(std::shared_ptr<const render::AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // The state pointer came from the previous controller and must not outlive it.
    state_ = nullptr;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_[StringToHash(p.name)] = p.defaultValue;
    Enter(controller_->FindState(controller_->defaultState));
}

void Animator::SetBool(std::string_view name, bool value) {
    SetBool(StringToHash(name), value);
}
// Takes effect at the next update, when the transitions are tested. An unknown hash is simply
// stored, and one never set reads as false.
void Animator::SetBool(std::int32_t hash, bool value) {
    values_[hash] = value;
}
bool Animator::GetBool(std::string_view name) const {
    return GetBool(StringToHash(name));
}
bool Animator::GetBool(std::int32_t hash) const {
    auto it = values_.find(hash);
    return it != values_.end() && it->second;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

void Animator::Awake() {
    const auto& t = transform();
    restPosition_ = t.localPosition;
    restRotation_ = t.localRotation;
    restScale_ = t.localScale;
    rested_ = true;
}

void Animator::Enter(const render::AnimatorController::State* state) {
    state_ = state;
    stateTime_ = 0;
}

void Animator::FollowTransitions() {
    // At most one switch per frame, the first transition that applies.
    for (const auto& t : controller_->transitions) {
        // An empty source matches from any state, even when there is none.
        if (!t.from.empty() && (!state_ || t.from != state_->name)) continue;
        // Without this, a transition from any state would re-enter its own target and restart it
        // each frame while the parameter holds.
        if (state_ && t.to == state_->name) continue;
        if (GetBool(t.parameter) != t.value) continue;
        Enter(controller_->FindState(t.to));
        return;
    }
}

void Animator::Update() {
    if (!controller_ || !rested_) return;
    FollowTransitions();
    stateTime_ += useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    Apply();
}

void Animator::Apply() {
    auto& tr = transform();
    const bool moves = state_ && !state_->position.empty();
    const bool turns = state_ && !state_->rotation.empty();
    const bool scales = state_ && !state_->scale.empty();
    const float d = state_ ? state_->Duration() : 0;
    // A looping state wraps its time: 2.5 s into a 1 s loop samples at 0.5 s. Otherwise the time
    // runs on past the end and goes to Sample as it is.
    const float t = state_ && d > 0 && state_->loop ? std::fmod(stateTime_, d) : stateTime_;
    // A channel the state does not animate is left to others (a tween may move the
    // object), after being put back to rest once when a state that animated it ends.
    if (moves || movedLast_) {
        const engine::Vec2 move = moves ? state_->position.Sample(t, {}) : engine::Vec2{};
        // Built from the rest pose, not the current position, so offsets do not pile up from frame
        // to frame. Depth stays at rest.
        tr.localPosition = {restPosition_.x + move.x, restPosition_.y + move.y, restPosition_.z};
    }
    if (turns || turnedLast_)
        tr.localRotation = restRotation_ + (turns ? state_->rotation.Sample(t, {}).x : 0);
    if (scales || scaledLast_) {
        const engine::Vec2 k = scales ? state_->scale.Sample(t, {1, 1}) : engine::Vec2{1, 1};
        tr.localScale = {restScale_.x * k.x, restScale_.y * k.y, restScale_.z};
    }
    // Remembered so that the first frame without a channel restores it, and later frames leave it
    // alone.
    movedLast_ = moves;
    turnedLast_ = turns;
    scaledLast_ = scales;
}

}  // namespace ui
