/*
 * Builds a list of moves, waits and calls and plays it against one object. The handle methods edit
 * or query a shared state, and do nothing or return a default on an empty handle. Play gives that
 * state to a TweenRunner on the object, whose updates call Advance. Advance works through the
 * steps until its time is used up, then loops or completes. Killed and complete are final: neither
 * Play nor Advance goes on after them.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/TweenRunner.h"

namespace tween {

using Step = Sequence::State::Step;

float Sequence::State::Duration() const {
    float total = 0;
    for (const Step& s : steps) total += s.duration;
    return total;
}

// Counts the pass just ended and rewinds if another is due. With loops = 2 the first call rewinds
// and the second returns false; a negative count rewinds each time.
bool Sequence::State::Loop() {
    ++loopsDone;
    if (loops >= 0 && loopsDone >= loops) return false;
    step = 0;
    stepTime = 0;
    stepStarted = false;
    return true;
}

// Time left over from one step flows into the next. With steps of 0.45 s and 0.05 s, an advance of
// 0.47 s ends the first and leaves about 0.02 s spent in the second.
void Sequence::State::Advance(float seconds) {
    if (!playing || killed || complete) return;
    elapsed += seconds;
    // Zero-length loops would spin for ever; they finish in one go instead.
    const bool endless = loops < 0 && Duration() <= 0;
    float left = std::max(0.0f, seconds);
    // Tested again after each step, because a callback may kill the sequence.
    while (playing && !killed) {
        if (step >= steps.size()) {
            if (endless || !Loop()) {
                complete = true;
                playing = false;
                if (onComplete) onComplete();
                return;
            }
            continue;
        }
        Step& s = steps[step];
        engine::GameObject* object = target.get();
        if (!object) {  // the object is gone: nothing left to move
            killed = true;
            playing = false;
            return;
        }
        if (!stepStarted) {
            stepStarted = true;
            // Read only when the move begins, so it takes in whatever earlier steps or other code
            // did to the position.
            from = object->transform.localPosition;
        }
        const float need = s.duration - stepTime;
        if (left < need) {
            stepTime += left;
            if (s.kind == Step::Kind::Move) {
                const float t = Evaluate(s.ease, s.duration > 0 ? stepTime / s.duration : 1);
                object->transform.localPosition = from + (s.to - from) * t;
            }
            return;
        }
        left -= std::max(0.0f, need);
        // Lands exactly on the target, whatever the curve or rounding gave before. Zero-length
        // moves and calls also get here, as they need no time.
        if (s.kind == Step::Kind::Move) object->transform.localPosition = s.to;
        if (s.kind == Step::Kind::Call && s.call) s.call();
        ++step;
        stepTime = 0;
        stepStarted = false;
    }
}

// Drops the remaining loops and runs what is left of the current pass. Setting playing lets
// Advance work on a sequence that was never played, and the extra second outlasts the remaining
// steps.
void Sequence::State::Finish() {
    loops = 1;
    loopsDone = 0;
    playing = true;
    Advance(Duration() + 1);
}

Sequence Sequence::Create(engine::GameObject& target) {
    auto state = std::make_shared<State>();
    state->target = &target;
    return Sequence(std::move(state));
}

Sequence& Sequence::AppendMove(engine::Vec3 to, float duration, Ease ease) {
    if (state_) state_->steps.push_back({Step::Kind::Move, std::max(0.0f, duration), to, ease, {}});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (state_)
        state_->steps.push_back({Step::Kind::Wait, std::max(0.0f, seconds), {}, Ease::Linear, {}});
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (state_) state_->steps.push_back({Step::Kind::Call, 0, {}, Ease::Linear, std::move(call)});
    return *this;
}

Sequence& Sequence::SetUpdate(UpdateMode mode) {
    if (state_) state_->mode = mode;
    return *this;
}

Sequence& Sequence::SetLoops(int loops) {
    if (state_) state_->loops = loops == 0 ? 1 : loops;
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> call) {
    if (state_) state_->onComplete = std::move(call);
    return *this;
}

void Sequence::Play() {
    if (!state_ || state_->playing || state_->killed || state_->complete) return;
    engine::GameObject* object = state_->target.get();
    if (!object) return;
    auto* runner = object->GetComponent<TweenRunner>();
    if (!runner) runner = &object->AddComponent<TweenRunner>();
    state_->playing = true;
    // TweenRunner skips a sequence in the frame recorded here, so its first advance comes a frame
    // later.
    state_->playFrame = engine::Time::frameCount;
    runner->Add(state_);
}

void Sequence::Kill(bool complete) {
    if (!state_ || state_->killed || state_->complete) return;
    if (complete) {
        state_->Finish();
        return;
    }
    // The runner drops the state at the end of its next update.
    state_->killed = true;
    state_->playing = false;
}

// A sequence whose object is gone has nothing left to move.
bool Sequence::isPlaying() const {
    return state_ && state_->playing && state_->target;
}
bool Sequence::isComplete() const {
    return state_ && state_->complete;
}
bool Sequence::isActive() const {
    return isPlaying() && !state_->killed && !state_->complete;
}
float Sequence::Duration() const {
    return state_ ? state_->Duration() : 0;
}
float Sequence::elapsed() const {
    return state_ ? state_->elapsed : 0;
}

}  // namespace tween
