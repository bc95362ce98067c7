/*
 * Measures a state and finds states and parameters by linear search, giving the first match or
 * null; the pointers lead into the controller's own vectors, so changing those can invalidate
 * them.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>

namespace render {

// The longest of the three timelines decides.
float AnimatorController::State::Duration() const {
    return std::max({position.Duration(), rotation.Duration(), scale.Duration()});
}

const AnimatorController::State* AnimatorController::FindState(std::string_view state) const {
    for (const auto& s : states) {
        if (s.name == state) return &s;
    }
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(
    std::string_view parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter) return &p;
    }
    return nullptr;
}

}  // namespace render
