#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/GameLaunch.h"
#include "core/SingletonObject.h"
#include "tutorial/ITutorialStep.h"

// The registry of the tutorial's steps. It remembers the current step number in the
// preferences store ("Tutorial"), so an interrupted tutorial resumes at its step, and starts
// the next registered step when one ends. Its state is in the launch state; the instance
// is not used.
class TutorialController : public SingletonObject<TutorialController> {
public:
    static constexpr const char* kPreferencesKey = "Tutorial";

    using StepMap = std::map<std::int32_t, ITutorialStep*>;

    // The registered steps by number. A step leaves it when it stops (`Stop`) or when it is
    // destroyed (`Forget`), so the map never holds a step that is gone.
    static StepMap& Steps() { return steps_; }

    // Registers a step and starts it when it is due; false when it is refused.
    static bool Add(ITutorialStep& step);
    // Removes a step (registered or not) and starts the next one.
    static void Stop(std::int32_t id);
    // Drops a step that is going away without advancing the tutorial (the street scene
    // closed mid-step); the stored step number stays, so the tutorial resumes there.
    static void Forget(const ITutorialStep& step);

    // The street's tutorial has its steps 0 to 3 (scenes/TutorialScreen).
    static constexpr std::int32_t kStepCount = 4;

    // The stored step number, or none before the tutorial has started.
    static std::optional<std::int32_t> CurrentStep();
    // Whether the tutorial has been played (or skipped) to its end.
    static bool Finished() {
        const auto step = CurrentStep();
        return step && *step >= kStepCount;
    }

private:
    static void SetCurrentStep(std::optional<std::int32_t> value);
    static void StartNext();

    static inline StepMap& steps_ = GameLaunch::state.tutorialController.steps;
};
