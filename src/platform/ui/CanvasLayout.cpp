/*
 * Walks the scene from its roots and works out a box and a pixel mapping for each active object
 * under a canvas. Visit hands its object's box and mapping down to the children, so parents must
 * be placed first. Elements collect in layers, which Compute sorts and joins into one drawing
 * list. Nothing is kept between calls: ScreenCentre lays out the whole scene again to find one
 * object.
 */
#include "platform/ui/CanvasLayout.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;
using render::Affine2;

namespace {

struct Layer {
    int sortingOrder;
    std::vector<LayoutElement> elements;
};

struct Builder {
    std::vector<Layer> layers;
    bool mirrored = false;

    int NewLayer(int sortingOrder) {
        layers.push_back({sortingOrder, {}});
        return static_cast<int>(layers.size() - 1);
    }

    // A `layer` of -1 means that no canvas has been met above this object. The parent's box is
    // given in the parent's own space. An inactive object drops its whole subtree.
    void Visit(GameObject& object, const Affine2& parentToScreen, Vec2 parentMin, Vec2 parentMax,
               int layer) {
        if (!object.activeSelf()) return;
        const auto* canvas = object.GetComponent<Canvas>();
        // A disabled canvas counts as none: outside an interface the search goes on below it,
        // inside one its object is placed like any other.
        if (canvas && !canvas->isActiveAndEnabled()) canvas = nullptr;
        if (canvas && layer >= 0 && canvas->overrideSorting) layer = NewLayer(canvas->sortingOrder);

        LayoutElement e;
        e.object = &object;
        if (layer < 0) {
            if (!canvas) {  // not in an interface yet: look further down
                VisitChildren(object, parentToScreen, parentMin, parentMax, layer);
                return;
            }
            // The outermost canvas fills the view, from -960 to 960 and -540 to 540; its own
            // transform is not read.
            layer = NewLayer(canvas->sortingOrder);
            e.toScreen = parentToScreen;
            e.rectMax = Canvas::kReferenceResolution * 0.5f;
            e.rectMin = {-e.rectMax.x, -e.rectMax.y};
        } else {
            const auto& t = object.transform;
            const auto* rt = object.GetComponent<RectTransform>();
            // Mirrored, x runs the other way: anchors and pivot from the other side, the
            // offset and the turn reversed. Reflecting each element in its parent's box
            // reflects the whole screen, since the canvas's box is centred on the view.
            const bool mirror = mirrored && (!rt || rt->followsReadingDirection);
            const float side = mirror ? -1.0f : 1.0f;
            Vec2 pivotAt{t.localPosition.x * side, t.localPosition.y};
            if (rt) {
                // The two anchors swap as they flip, so min stays below max: 0 and 0.25 become
                // 0.75 and 1. For a box 400 wide at x 20, with anchors and pivot at 0 in a parent
                // from -960 to 960, the box runs from -940 to -540; mirrored, from 540 to 940.
                const Vec2 anchorMin{mirror ? 1 - rt->anchorMax.x : rt->anchorMin.x,
                                     rt->anchorMin.y};
                const Vec2 anchorMax{mirror ? 1 - rt->anchorMin.x : rt->anchorMax.x,
                                     rt->anchorMax.y};
                const Vec2 pivot{mirror ? 1 - rt->pivot.x : rt->pivot.x, rt->pivot.y};
                const Vec2 span = parentMax - parentMin;
                const Vec2 lo{parentMin.x + anchorMin.x * span.x,
                              parentMin.y + anchorMin.y * span.y};
                const Vec2 hi{parentMin.x + anchorMax.x * span.x,
                              parentMin.y + anchorMax.y * span.y};
                // With both anchors at one point the span is 0 and `sizeDelta` is the whole size;
                // with anchors apart it is added to the stretch between them.
                const Vec2 size = (hi - lo) + rt->sizeDelta;
                pivotAt =
                    pivotAt + Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
                // Measured from the pivot, so that turning and scaling happen around it.
                e.rectMin = {-pivot.x * size.x, -pivot.y * size.y};
                e.rectMax = {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
            } else {  // a plain grouping object keeps its parent's box
                e.rectMin = parentMin;
                e.rectMax = parentMax;
            }
            e.toScreen = parentToScreen * Affine2::Place(pivotAt, t.localRotation * side,
                                                         {t.localScale.x, t.localScale.y});
        }
        e.layer = layer;
        // Set even for an element that keeps its unmirrored place, since it tells the direction of
        // the whole layout.
        e.mirrored = mirrored;
        // Added before its children, so a parent draws beneath them within a layer.
        layers[static_cast<std::size_t>(layer)].elements.push_back(e);
        VisitChildren(object, e.toScreen, e.rectMin, e.rectMax, layer);
    }

    void VisitChildren(GameObject& object, const Affine2& toScreen, Vec2 lo, Vec2 hi, int layer) {
        for (std::size_t i = 0; i < object.childCount(); ++i)
            Visit(*object.GetChild(i), toScreen, lo, hi, layer);
    }
};

}  // namespace

Affine2 CanvasLayout::CanvasToScreen(const render::ScreenRect& viewport) {
    // Height alone sets the scale, and y is negated because pixels count downwards. In a 1280 x
    // 720 view at 0, 0 the scale is 2/3, and canvas point (960, 540) lands on pixel (1280, 0), the
    // top right corner.
    const float s = viewport.h / Canvas::kReferenceResolution.y;
    return {s, 0, 0, -s, viewport.x + viewport.w * 0.5f, viewport.y + viewport.h * 0.5f};
}

std::vector<LayoutElement> CanvasLayout::Compute(const engine::Scene& scene,
                                                 const render::ScreenRect& viewport) {
    return Compute(scene, viewport, locale::Localization::RightToLeft());
}

std::vector<LayoutElement> CanvasLayout::Compute(const engine::Scene& scene,
                                                 const render::ScreenRect& viewport,
                                                 bool mirrored) {
    Builder b;
    b.mirrored = mirrored;
    const Affine2 root = CanvasToScreen(viewport);
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        b.Visit(*scene.GetRoot(i), root, {}, {}, -1);
    std::vector<int> order(b.layers.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Layers of equal order must stay as the walk met them, hence the stable sort: orders 0, 5, 0
    // draw as layers 0, 2, 1. An element's `layer` remains the index from the walk, not the place
    // in this order.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return b.layers[static_cast<std::size_t>(x)].sortingOrder <
               b.layers[static_cast<std::size_t>(y)].sortingOrder;
    });
    std::vector<LayoutElement> out;
    for (int index : order) {
        for (LayoutElement e : b.layers[static_cast<std::size_t>(index)].elements) out.push_back(e);
    }
    return out;
}

// Uses the current language's direction and leaves `centre` untouched when it returns false.
bool CanvasLayout::ScreenCentre(const GameObject& object, const render::ScreenRect& viewport,
                                Vec2& centre) {
    if (!object.scene()) return false;
    for (const LayoutElement& e : Compute(*object.scene(), viewport)) {
        if (e.object == &object) {
            centre = e.toScreen.Apply((e.rectMin + e.rectMax) * 0.5f);
            return true;
        }
    }
    return false;
}

}  // namespace ui
