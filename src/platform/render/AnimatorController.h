#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Keyframes.h"

namespace render {

// An animation controller asset: the states and boolean parameters an animator plays.
// A state moves its object by offsets from where the object rests (position added,
// rotation added, scale multiplied); transitions switch state when a parameter takes a value.
struct AnimatorController {
    struct Parameter {
        std::string name;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        Timeline position;
        Timeline rotation;
        Timeline scale;
        bool loop = true;
        float Duration() const;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;
        bool value = true;
    };

    AnimatorController() = default;
    AnimatorController(std::string controllerName)
        : name(std::move(controllerName)) {}  // NOLINT: a name alone is an empty controller

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    const State* FindState(std::string_view state) const;
    const Parameter* FindParameter(std::string_view parameter) const;
};

}  // namespace render
