/*
 * Runs the tutorial steps in order of their numbers and keeps the current number in the
 * preferences, so an interrupted tutorial can resume. Steps register through Add, which may start
 * them at once; Stop removes a step and lets StartNext find the following one.
 */
#include "tutorial/TutorialController.h"

#include "platform/prefs/Preferences.h"

std::optional<std::int32_t> TutorialController::CurrentStep() {
    const auto stored = prefs::Preferences::Store().GetInt(kPreferencesKey);
    if (!stored) return std::nullopt;
    return static_cast<std::int32_t>(*stored);
}

void TutorialController::SetCurrentStep(std::optional<std::int32_t> value) {
    if (value) prefs::Preferences::Store().SetInt(kPreferencesKey, *value);
}

bool TutorialController::Add(ITutorialStep& step) {
    const std::int32_t id = step.Id();
    if (steps_.contains(id)) return false;
    const auto current = CurrentStep();
    if (current && id < *current) return false;  // passed already
    // Stored before anything starts, because StartNext looks the step up in this map.
    steps_[id] = &step;
    if (!current && id == 0) {
        StartNext();
    } else if (current && *current == id) {
        step.StartStep();  // resuming an interrupted tutorial
    }
    return true;
}

void TutorialController::Stop(std::int32_t id) {
    steps_.erase(id);
    StartNext();
}

// Compares addresses rather than numbers, so a refused duplicate does not remove the step
// registered under its number.
void TutorialController::Forget(const ITutorialStep& step) {
    std::erase_if(steps_, [&step](const auto& entry) { return entry.second == &step; });
}

void TutorialController::StartNext() {
    const auto current = CurrentStep();
    if (steps_.empty()) {
        if (current) SetCurrentStep(*current + 1);
        return;
    }
    std::int32_t next = current ? *current + 1 : 0;
    const std::int32_t last = steps_.rbegin()->first;
    // Numbers without a step are skipped; past the last step the number ends one above it.
    while (true) {
        // Saved before the step starts, so an interruption resumes at this step. With 1 stored and
        // only step 4 registered, 2, 3 and 4 are written in turn and step 4 starts.
        SetCurrentStep(next);
        const auto found = steps_.find(next);
        if (found != steps_.end()) {
            found->second->StartStep();
            return;
        }
        ++next;
        if (next > last) {
            SetCurrentStep(next);
            return;
        }
    }
}
