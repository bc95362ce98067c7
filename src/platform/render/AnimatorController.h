#pragma once

#include <string>

namespace render {

// An animation controller asset: the states and boolean parameters an animator plays.
struct AnimatorController {
    std::string name;
};

}  // namespace render
