#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"

namespace tween {

// The steps of a sequence and how far it has run; shared by its handles and its runner.
struct Sequence::State {
    struct Step {
        enum class Kind { Move, Wait, Call };
        Kind kind = Kind::Wait;
        float duration = 0;
        engine::Vec3 to;
        Ease ease = Ease::Linear;
        std::function<void()> call;
    };

    engine::Ref<engine::GameObject> target;
    std::vector<Step> steps;
    UpdateMode mode = UpdateMode::Unscaled;
    int loops = 1;
    std::function<void()> onComplete;

    bool playing = false;
    bool killed = false;
    bool complete = false;
    long long playFrame = -1;
    std::size_t step = 0;  // the step under way
    float stepTime = 0;    // time spent in it
    bool stepStarted = false;
    engine::Vec3 from;  // where the move under way began
    int loopsDone = 0;
    float elapsed = 0;

    float Duration() const;
    // Runs the sequence `seconds` further.
    void Advance(float seconds);
    void Finish();

private:
    bool Loop();
};

}  // namespace tween
