#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

// Where a canvas object stands in the drawn picture, in pixels: its centre and half size
// (the layouts are authored for a 1080-pixel-high screen).
struct OnScreen {
    float x = 0, y = 0;
    float halfWidth = 0, halfHeight = 0;
};

inline OnScreen PlaceOnScreen(const engine::GameObject& object, const std::string& name) {
    OnScreen place;
    engine::Vec2 centre;
    EXPECT_TRUE(ui::CanvasLayout::ScreenCentre(object, render::Screen::viewport(), centre)) << name;
    place.x = centre.x;
    place.y = centre.y;
    if (const auto* rect = object.GetComponent<ui::RectTransform>()) {
        const float scale = render::Screen::viewport().h / 1080.0f;
        place.halfWidth = rect->sizeDelta.x * scale / 2;
        place.halfHeight = rect->sizeDelta.y * scale / 2;
    }
    return place;
}

}  // namespace testsupport
