/*
 * Keeps a shared list of enabled cameras and maps between world units and viewport pixels.
 * OnEnable appends and OnDisable removes, so the camera enabled longest ago is the main one.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace render {

namespace {
std::vector<engine::Ref<Camera>>& enabledCameras() {
    static std::vector<engine::Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& cameras = enabledCameras();
    // Drops references whose camera is gone, so front() is a live one.
    std::erase_if(cameras, [](const engine::Ref<Camera>& c) { return !c; });
    return cameras.empty() ? nullptr : cameras.front().get();
}

void Camera::OnEnable() {
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = enabledCameras();
    std::erase(cameras, engine::Ref<Camera>(this));
}

Affine2 Camera::WorldToScreen(const ScreenRect& viewport) const {
    const engine::Vec2 eye = transform().position().xy();
    // A viewport 1080 pixels high with size 5 gives 1080 / 10 = 108 pixels per unit. A size of 0
    // or less gives 0, which puts every point at the view's centre.
    const float ppu = orthographicSize > 0 ? viewport.h / (2 * orthographicSize) : 0;
    // x right and y down in pixels; the eye sits in the middle of the view.
    return {ppu,
            0,
            0,
            -ppu,
            viewport.x + viewport.w * 0.5f - eye.x * ppu,
            viewport.y + viewport.h * 0.5f + eye.y * ppu};
}

engine::Vec2 Camera::ScreenToWorld(engine::Vec2 pixel, const ScreenRect& viewport) const {
    return WorldToScreen(viewport).Inverse().Apply(pixel);
}

}  // namespace render
