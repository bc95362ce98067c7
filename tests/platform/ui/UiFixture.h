#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshLaunch.h"

namespace uitest {

// Counts what reaches its object.
class Recorder : public engine::Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler {
public:
    int downs = 0, ups = 0;
    void OnPointerDown(const ui::PointerEvent&) override { ++downs; }
    void OnPointerUp(const ui::PointerEvent&) override { ++ups; }
};

// A canvas on a 1920 x 1080 screen: canvas (x, y) is pixel (960 + x, 540 - y).
class UiTest : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        render::Screen::Reset();
        ui::EventSystem::Reset();
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        ui::EventSystem::Reset();
        render::Screen::Reset();
        FreshLaunch::TearDown();
    }

    // A box with an image at a canvas position, under `parent` (the canvas by default).
    engine::GameObject& Box(const std::string& name, engine::Vec2 at,
                            engine::Vec2 size = {200, 100}, engine::GameObject* parent = nullptr) {
        auto& box = engine::GameObject::Create(name, parent ? parent : canvas);
        box.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, size);
        box.transform.localPosition = {at.x, at.y, 0};
        box.AddComponent<ui::Image>();
        return box;
    }

    static engine::Vec2 Pixel(engine::Vec2 canvasPoint) {
        return {960 + canvasPoint.x, 540 - canvasPoint.y};
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
