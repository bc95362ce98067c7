/*
 * Records presses from the pointer methods and, in LateUpdate, turns the current state into a tint
 * on the target graphic.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"

namespace ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Selectable::Tint(render::Color tint) {
    if (Graphic* g = targetGraphic.get()) g->stateTint = tint;
}

void Selectable::LateUpdate() {
    if (!interactable_) {
        // Forgets the press, so a control made interactable again under a held pointer does not
        // look pressed.
        pressed_ = false;
        Tint(disabledColor);
    } else {
        Tint(pressed_ ? pressedColor : normalColor);
    }
}

// LateUpdate will not run while disabled, so the tint is reset here.
void Selectable::OnDisable() {
    pressed_ = false;
    Tint(normalColor);
}

}  // namespace ui
