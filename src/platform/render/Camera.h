#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Affine2.h"
#include "platform/render/Color.h"
#include "platform/render/ScreenRect.h"

namespace render {

// The orthographic camera. It looks at its object's x and y; the street keeps it on x = 0.
// The view always has the canvas's 16:9 shape (the window is letterboxed), so the visible
// world is the same on every screen.
class Camera : public engine::Component {
public:
    static constexpr float kViewAspect = 16.0f / 9.0f;

    float orthographicSize = 5;  // half the visible height, in world units
    float aspect = kViewAspect;  // visible width / height
    static constexpr Color kDefaultBackground{40, 44, 52, 255};
    Color backgroundColor = kDefaultBackground;

    // The first enabled camera of the running scene; null when there is none.
    static Camera* main();

    // Maps the world to pixels of `viewport` (y down) and back.
    Affine2 WorldToScreen(const ScreenRect& viewport) const;
    engine::Vec2 ScreenToWorld(engine::Vec2 pixel, const ScreenRect& viewport) const;
    float HalfWidth() const { return orthographicSize * aspect; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
