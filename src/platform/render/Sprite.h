#pragma once

#include <string>

namespace render {

// A picture asset. Pictures are vector shapes; the drawing model adds the shapes.
struct Sprite {
    std::string name;
};

}  // namespace render
