#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace ui {

// What buttons and toggles share: the interactable flag and the colour of their graphic
// for each state (normal, pressed, not interactable).
class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    static constexpr render::Color kNormalColor{255, 255, 255, 255};
    static constexpr render::Color kPressedColor{205, 205, 205, 255};
    static constexpr render::Color kDisabledColor{200, 200, 200, 128};

    render::Color normalColor = kNormalColor;
    render::Color pressedColor = kPressedColor;
    render::Color disabledColor = kDisabledColor;
    engine::Ref<Graphic> targetGraphic;  // the graphic on the same object unless set

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool isPressed() const { return pressed_; }
    // Takes clicks: interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Tint(render::Color tint);

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace ui
