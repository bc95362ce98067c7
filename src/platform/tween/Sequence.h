#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Vec.h"
#include "platform/tween/Ease.h"

namespace engine {
class GameObject;
}

namespace tween {

enum class UpdateMode { Unscaled, Scaled };

// A sequence of local-position moves, waits and calls on one object, played over time:
//
//   tween::Sequence::Create(panel)
//       .AppendMove({-200, 0, 0}, 0.45f).AppendInterval(0.05f).AppendMove({0, 0, 0}, 0.26f)
//       .Play();
//
// It runs on real time unless set to game time, so panels slide while the game is paused.
// A move starts from wherever the object is when that move begins. The first advance is
// on the frame after Play. Killing stops it where it is; a killed or finished sequence
// does nothing more. Copies of a Sequence are handles to the same sequence.
class Sequence {
public:
    static Sequence Create(engine::GameObject& target);
    Sequence() = default;

    Sequence& AppendMove(engine::Vec3 to, float duration, Ease ease = Ease::Linear);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& SetUpdate(UpdateMode mode);
    // Plays the whole sequence this many times (-1: for ever).
    Sequence& SetLoops(int loops);
    Sequence& OnComplete(std::function<void()> call);

    void Play();
    // With `complete`, jumps to the end first (moves land, calls run, OnComplete runs).
    void Kill(bool complete = false);

    bool isPlaying() const;
    bool isComplete() const;
    bool isActive() const;  // played and neither killed nor finished
    float Duration() const;
    float elapsed() const;

    struct State;

private:
    explicit Sequence(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace tween
