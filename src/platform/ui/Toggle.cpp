/*
 * Keeps an on/off value and shows or hides the check mark to match; changes pass through
 * SetIsOnWithoutNotify.
 */
#include "platform/ui/Toggle.h"

namespace ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (engine::GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, when value and check mark already agree.
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace ui
