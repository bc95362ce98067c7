#pragma once

#include <optional>

#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace render {

// The box in world units that an object and its active children draw in right now (their
// current poses included), of what can be seen: wholly transparent corners do not count;
// nothing when they draw nothing that can be seen. For placing things next to a
// drawing whose size only its content knows, such as a marker above a character's head.
struct WorldBox {
    engine::Vec2 min, max;
};
std::optional<WorldBox> DrawnBounds(const engine::GameObject& object);

}  // namespace render
