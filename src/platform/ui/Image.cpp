/*
 * Draws a sprite, or a plain box without one, fitted to a layout element's box and tinted. DrawUi
 * builds one transform from sprite units to the screen, picks the mesh for the resulting pixel
 * scale, and for a partly filled image clips that mesh before drawing it. The clipping is done in
 * sprite units, so it holds however the element is placed or scaled.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshClip.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vec2;
using render::Affine2;

namespace {
const render::Sprite& PlainBox() {
    static const render::Sprite box = [] {
        render::Sprite s;
        s.name = "plain box";
        render::Shape rect;
        rect.kind = render::ShapeKind::Rect;
        rect.size = {1, 1};
        s.shape.children.push_back(rect);
        return s;
    }();
    return box;
}
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        // With both anchors on one point sizeDelta is the size itself; otherwise it would be added
        // to the anchored span.
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = sprite->size;
    }
}

void Image::DrawUi(render::DrawList& list, const LayoutElement& e) {
    const render::Color tint = EffectiveColor();
    const Vec2 box = e.rectMax - e.rectMin;
    const render::Sprite& s = sprite ? *sprite : PlainBox();
    if (tint.a == 0 || box.x <= 0 || box.y <= 0 || s.size.x <= 0 || s.size.y <= 0) return;
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;

    Vec2 scale{box.x / s.size.x, box.y / s.size.y};
    Vec2 origin = e.rectMin;
    if (preserveAspect) {
        const float k = std::min(scale.x, scale.y);
        // A 50x50 sprite in a 200x100 box has scales 4 and 2; k is 2, the picture 100x100, and
        // half the spare width moves it 50 to the right.
        origin = origin + Vec2{box.x - s.size.x * k, box.y - s.size.y * k} * 0.5f;
        scale = {k, k};
    }
    const Vec2 boxMin = s.BoxMin();
    // Applied from right to left: the sprite's lower corner goes to zero, is scaled, moved to the
    // origin in the box, then put on screen.
    Affine2 place = e.toScreen * Affine2::Translate(origin) * Affine2::Scale(scale) *
                    Affine2::Translate({-boxMin.x, -boxMin.y});
    if (e.mirrored && flipWhenMirrored) {
        // Turned over about the picture's own middle line.
        const float middle = boxMin.x + s.size.x * 0.5f;
        place = place * Affine2::Translate({middle, 0}) * Affine2::Scale({-1, 1}) *
                Affine2::Translate({-middle, 0});
    }
    const render::Mesh& mesh = s.MeshFor(render::Sprite::PixelScale(place));
    if (fill >= 1) {
        list.AddMesh(mesh, place, tint);
        return;
    }
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    const float lo = horizontal ? boxMin.x : boxMin.y;
    const float extent = horizontal ? s.size.x : s.size.y;
    const Vec2 axis = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    // A mirrored bar fills from the other end (a picture turned over has its ends swapped
    // already).
    const bool fromStart = (fillOrigin == 0) != (horizontal && e.mirrored && !flipWhenMirrored);
    // With lo -50, extent 100 and fill 0.25, filling from the start keeps x below -25. From the
    // end it keeps x above 25, asked for as -x below -25.
    const render::Mesh part =
        fromStart ? render::MeshClip::KeepBelow(mesh, axis, lo + extent * fill)
                  : render::MeshClip::KeepBelow(mesh, axis * -1.0f, -(lo + extent * (1 - fill)));
    list.AddMesh(part, place, tint);
}

}  // namespace ui
