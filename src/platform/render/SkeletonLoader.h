#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/SkeletonData.h"

namespace render {

// Builds skeleton assets from content. Bones list parents before children; slots draw in
// list order; animation keys are [time, degrees] for "rotate" and [time, x, y] for
// "translate" and "scale", optionally followed by "smooth" or "stepped".
//
//   "walker": {"defaultAnimation": "idle", "fadeInTime": 0.2,
//     "bones": [{"name": "root"}, {"name": "head", "parent": "root", "position": [0, 1.5]}],
//     "slots": [{"name": "face", "bone": "head", "sprite": "walker_face"}],
//     "animations": {"idle": {"playTimes": 0,
//        "bones": {"head": {"rotate": [[0, -4, "smooth"], [0.5, 4, "smooth"], [1, -4]]}}}}}
class SkeletonLoader {
public:
    static std::shared_ptr<SkeletonData> Parse(const std::string& name,
                                               const nlohmann::json& record,
                                               const std::string& file);
};

}  // namespace render
