#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A switch: a click flips it. Setting it from code notifies the listeners as a click
// does whenever the value changes; SetIsOnWithoutNotify does not.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    engine::Ref<engine::GameObject> graphic;  // shown while on (the check mark)

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace ui
