/*
 * Calls the click listeners when a click finds the button interactable.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace ui
