#include "platform/render/DrawnBounds.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace render {

namespace {
// Fine enough for curves to follow their shapes to within a hundredth of a unit.
constexpr float kPixelsPerUnit = 100;
}  // namespace

std::optional<WorldBox> DrawnBounds(const engine::GameObject& object) {
    DrawList list;
    // The identity map: the "pixels" of this list are world units, y up.
    DrawContext context(list, Affine2{}, kPixelsPerUnit);
    for (Drawable* drawable : object.GetComponentsInChildren<Drawable>()) {
        if (drawable->isActiveAndEnabled()) drawable->Draw(context);
    }
    if (list.vertices.empty()) return std::nullopt;
    WorldBox box{list.vertices.front().position, list.vertices.front().position};
    for (const DrawVertex& vertex : list.vertices) {
        box.min = {std::min(box.min.x, vertex.position.x), std::min(box.min.y, vertex.position.y)};
        box.max = {std::max(box.max.x, vertex.position.x), std::max(box.max.y, vertex.position.y)};
    }
    return box;
}

}  // namespace render
