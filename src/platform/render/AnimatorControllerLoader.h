#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/AnimatorController.h"

namespace render {

// Builds animation controllers from content:
//
//   "attention": {"parameters": {"play": false}, "defaultState": "still",
//     "states": {"still": {},
//                "pulse": {"scale": [[0, 1, 1, "smooth"], [0.4, 1.1, 1.1, "smooth"], [0.8, 1,
//                1]]}},
//     "transitions": [{"from": "still", "to": "pulse", "when": {"play": true}},
//                     {"to": "still", "when": {"play": false}}]}
class AnimatorControllerLoader {
public:
    static std::shared_ptr<AnimatorController> Parse(const std::string& name,
                                                     const nlohmann::json& record,
                                                     const std::string& file);
};

}  // namespace render
