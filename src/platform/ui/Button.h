#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A push button: a press and a release on it while it is interactable is a click, which
// calls the click listeners. A switched-off button ignores clicks but stays visible.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ui
