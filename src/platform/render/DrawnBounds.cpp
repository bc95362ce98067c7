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
    // What is drawn wholly transparent is not seen, so it does not widen the box: a
    // skeleton's switched-off attachment, the faded rim of a soft shadow.
    std::optional<WorldBox> box;
    for (const DrawVertex& vertex : list.vertices) {
        if (vertex.color.a == 0) continue;
        const engine::Vec2 p = vertex.position;
        if (!box) box = WorldBox{p, p};
        box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
        box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
    }
    return box;
}

}  // namespace render
